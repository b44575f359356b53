// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <limits>

#include "core/extended.h"
#include "platform/canvas/tpoint.h"

namespace core {

using platform::TPoint;

// Phase per pixel of path: 360 degrees times the inverse wavelength.
constexpr Extended BriselInverseWavelength = OneHalf;    // wavelength 2 px
constexpr Extended QuarnetInverseWavelength = OneThird;  // wavelength 3 px

// Euclidean distance in pixels, rounded to a Real6 and handed on as extended.
Extended Distance(TPoint a, TPoint b);

// Phase in whole degrees of the path source -> element -> target.
std::int32_t PathPhase(TPoint source, TPoint element, TPoint target, Extended inverseWavelength);

// End of a pointer of `length` pixels leaving `start` at `angle` degrees,
// counter-clockwise on the screen.
TPoint PointerEnd(TPoint start, std::int32_t length, std::int32_t angle);

// A 64-bit coordinate brought back to 32 bits, saturating at the ends of the
// range: points dragged far off the screen stay at its edge instead of wrapping.
constexpr std::int32_t SaturateToInt32(std::int64_t value) {
  constexpr std::int64_t Lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t Hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < Lo ? Lo : (value > Hi ? Hi : value));
}

// Angles add with wrap-around at the ends of the 32-bit range instead of
// overflowing (years of uninterrupted running, or phases of far-off points).
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace core
