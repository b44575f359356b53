// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/design_density.h"

namespace platform {

// Works in 64-bit integers, where the product of two 32-bit values fits, and rounds by magnitude
// because integer division truncates toward zero.
std::int32_t ScaleForDensity(std::int32_t designValue, int logicalDpi) {
  const std::int64_t product = std::int64_t{designValue} * logicalDpi;
  const std::int64_t half = DesignPixelsPerInch / 2;
  // 3 at 100 dpi gives (300 + 60) / 120 = 3, and -3 gives -3.
  const std::int64_t rounded = product >= 0 ? (product + half) / DesignPixelsPerInch
                                            : -((-product + half) / DesignPixelsPerInch);
  return static_cast<std::int32_t>(rounded);
}

}  // namespace platform
