// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/plane_trig.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace core {

double ToDouble(Extended value) {
  if (value.IsZero()) return 0.0;
  // Keep the top 53 of the 64 significand bits, rounding the 11 dropped
  // bits to nearest, ties to even; a carry just makes the value 2^53.
  const std::uint64_t significand = value.Significand();
  std::uint64_t kept = significand >> 11;
  const std::uint64_t dropped = significand & 0x7FF;
  if (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0)) ++kept;
  const double magnitude = std::ldexp(static_cast<double>(kept), value.LsbExponent() + 11);
  return value.IsNegative() ? -magnitude : magnitude;
}

namespace plane_trig {

// Beyond this many turns a double holds no fraction of a turn.
constexpr double TurnsLimit = 4.0e18;

// floor(x) for |x| < TurnsLimit by the exact conversion to an integer and
// back: the library's floor is a call on processors without a rounding
// instruction.
double Floor(double x) {
  const double truncated = static_cast<double>(static_cast<std::int64_t>(x));
  return truncated > x ? truncated - 1.0 : truncated;
}

constexpr double TwoPi = 6.283185307179586476925286766559;

// sin x and cos x for |x| <= pi/4 by their Taylor series, Horner's scheme
// in x^2; the first terms left out are below 5e-17.
double SinNear(double x) {
  const double x2 = x * x;
  double p = 1.0 / 1307674368000.0;  // 1/15!
  p = p * x2 - 1.0 / 6227020800.0;   // 1/13!
  p = p * x2 + 1.0 / 39916800.0;
  p = p * x2 - 1.0 / 362880.0;
  p = p * x2 + 1.0 / 5040.0;
  p = p * x2 - 1.0 / 120.0;
  p = p * x2 + 1.0 / 6.0;
  return x - x * x2 * p;
}

double CosNear(double x) {
  const double x2 = x * x;
  double p = 1.0 / 20922789888000.0;  // 1/16!
  p = p * x2 - 1.0 / 87178291200.0;   // 1/14!
  p = p * x2 + 1.0 / 479001600.0;
  p = p * x2 - 1.0 / 3628800.0;
  p = p * x2 + 1.0 / 40320.0;
  p = p * x2 - 1.0 / 720.0;
  p = p * x2 + 1.0 / 24.0;
  p = p * x2 - 1.0 / 2.0;
  return 1.0 + x2 * p;
}

}  // namespace plane_trig

TUnitPhasor UnitPhasorOfTurns(double turns) {
  if (!(turns > -plane_trig::TurnsLimit && turns < plane_trig::TurnsLimit)) return {1.0, 0.0};
  // r = turns minus the nearest whole turn, in [-1/2, 1/2]; then the nearest
  // quarter q leaves f in [-1/8, 1/8] turn. Both subtractions are exact.
  const double r = turns - plane_trig::Floor(turns + 0.5);
  const double quarter = plane_trig::Floor(4.0 * r + 0.5);
  const double f = r - 0.25 * quarter;
  const double angle = plane_trig::TwoPi * f;
  const double c = plane_trig::CosNear(angle);
  const double s = plane_trig::SinNear(angle);
  // Turning by q quarters maps (c, s) to (-s, c) per quarter; q is -2..2,
  // taken modulo 4. Chosen by index, not by branches: the quarters of
  // neighbouring paths follow no pattern a branch predictor could learn.
  const auto q = static_cast<std::size_t>(static_cast<std::int64_t>(quarter) & 3);
  const double cosines[4] = {c, -s, -c, s};
  const double sines[4] = {s, c, -s, -c};
  return {cosines[q], sines[q]};
}

}  // namespace core
