// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/phasor.h"

#include <cstdlib>

#include "core/extended_trig.h"
#include "core/real6.h"

namespace core {

Extended Distance(TPoint a, TPoint b) {
  // 64-bit differences and squares: for window coordinates dx^2 + dy^2 fits
  // 32 bits and the sum below is exact; far off it stays free of overflow.
  const std::uint64_t dx = std::llabs(std::int64_t{b.X} - a.X);
  const std::uint64_t dy = std::llabs(std::int64_t{b.Y} - a.Y);
  const Extended n = Extended{dx * dx} + Extended{dy * dy};
  return Real6::FromExtended(Sqrt(n)).ToExtended();
}

std::int32_t PathPhase(TPoint source, TPoint element, TPoint target, Extended inverseWavelength) {
  const Extended d1 = Distance(source, element);
  const Extended d2 = Distance(element, target);
  const Extended s = Real6::FromExtended(d1 + d2).ToExtended();
  Extended p = s * 360;
  p = p * inverseWavelength;
  return RoundToInt(p);
}

// The steps are exact on every processor, whatever the evaluation of cos and
// sin, for the pointer lengths in use (50, 16 and 6):
// - a = (2 * angle * Pi) * OneOver360 is computed as always, in extended; it
//   differs from angle * pi / 180 by at most about 2^-36 for |angle| < 2^31.
// - CosSinOfDegrees evaluates cos a and sin a to about 2^-60 in integers, so
//   length * cos a lies within 50 * (2^-36 + 2^-60) < 10^-9 of
//   length * cos(angle degrees), and likewise for sin.
// - For these lengths, length * cos and length * sin of a whole degree stay at
//   least 0.0009 away from a half (the tests check every degree), so rounding
//   gives the value any evaluation of the same a within 0.0009 / 50 would
//   give: the step depends only on the length and the angle modulo 360.
// For other lengths the result is still the same on every processor, since
// everything here is integer arithmetic.
TPoint PointerEnd(TPoint start, std::int32_t length, std::int32_t angle) {
  const std::int64_t t = std::int64_t{2} * angle;  // 64-bit: no overflow for any angle
  const Extended a = (Extended{t} * Pi) * OneOver360;
  const TCosSin cs = CosSinOfDegrees(a, angle);
  const std::int32_t stepX = RoundToInt(cs.Cos * length);
  const std::int32_t stepY = RoundToInt(cs.Sin * length);
  return {SaturateToInt32(std::int64_t{start.X} + stepX),
          SaturateToInt32(std::int64_t{start.Y} - stepY)};
}

}  // namespace core
