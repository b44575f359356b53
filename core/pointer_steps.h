// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/phasor.h"
#include "platform/canvas/tpoint.h"

namespace core {

// The steps PointerEnd takes for one pointer length, for every whole angle
// 0..359, filled from PointerEnd itself. Only for lengths whose L*cos and
// L*sin of a whole degree never come close to a half, so that a step depends
// only on the angle modulo 360 and the table gives exactly PointerEnd's
// result: the programs' own 50, 16 and 6 (at least 0.0009 away), and the
// chain lengths up to MaxTargetLength that pass that check (pointer_steps.cpp).
class TPointerSteps {
 public:
  // The table for this length, or nullptr where PointerEnd must be asked.
  static const TPointerSteps* For(std::int32_t length);
  static std::unique_ptr<const TPointerSteps> Make(std::int32_t length);

  platform::TPoint Advance(platform::TPoint start, std::int32_t angle) const {
    std::int32_t reduced = angle % 360;
    if (reduced < 0) reduced += 360;
    const platform::TPoint step = steps_[static_cast<std::size_t>(reduced)];
    // The same saturation as PointerEnd; step.Y already carries the minus.
    return {SaturateToInt32(std::int64_t{start.X} + step.X),
            SaturateToInt32(std::int64_t{start.Y} + step.Y)};
  }

 private:
  explicit TPointerSteps(std::int32_t length);

  std::array<platform::TPoint, 360> steps_{};
};

// PointerEnd, through the table where there is one.
inline platform::TPoint NextPointerEnd(platform::TPoint start, std::int32_t length,
                                       std::int32_t angle) {
  const TPointerSteps* steps = TPointerSteps::For(length);
  return steps ? steps->Advance(start, angle) : PointerEnd(start, length, angle);
}

}  // namespace core
