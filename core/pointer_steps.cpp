// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/pointer_steps.h"

namespace core {

TPointerSteps::TPointerSteps(std::int32_t length) {
  for (std::int32_t angle = 0; angle < 360; ++angle)
    steps_[static_cast<std::size_t>(angle)] = PointerEnd({0, 0}, length, angle);
}

const TPointerSteps* TPointerSteps::For(std::int32_t length) {
  static const TPointerSteps six(6), sixteen(16), fifty(50);
  switch (length) {
    case 6:
      return &six;
    case 16:
      return &sixteen;
    case 50:
      return &fifty;
    default:
      return nullptr;
  }
}

}  // namespace core
