// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/extended_trig.h"

#include <array>

#include "core/extended_bits.h"

// cos(a) and sin(a) with a = r + delta, where r is the whole-degree angle
// reduced modulo 360 exactly in integers and delta = a - degrees * pi / 180 is
// the tiny rounding left in the extended value a (|delta| <= 2^-36):
//   cos a = cos r * cos delta - sin r * sin delta
//   sin a = sin r * cos delta + cos r * sin delta
// cos r and sin r come from a table of fixed-point values (scale 2^62) built
// once by Taylor series; the sum is formed in fixed point at scale 2^126.

namespace core {

using detail::I128;
using detail::U128;

namespace {

constexpr int TableScale = 62;  // table entries are value * 2^62
// pi / 180 * 2^64 and pi / 180 * 2^96, rounded to nearest.
constexpr std::uint64_t DegreeQ64 = 0x0477D1A894A74E45ULL;
constexpr U128 DegreeQ96 = (U128{0x477D1A8} << 64) | U128{0x94A74E4570762FB3ULL};
constexpr int DeltaScale = 96;

struct TEntry {
  std::int64_t Cos, Sin;
};

// sin x and cos x for 0 <= x <= pi/4 given as x * 2^64, each * 2^64, by
// their Taylor series; every term is below the previous one.
TEntry FirstOctant(std::uint64_t x) {
  const U128 x2 = (U128{x} * x) >> 64;
  U128 sinSum = x, cosSum = U128{1} << 64;
  U128 sinTerm = x, cosTerm = U128{1} << 64;
  for (unsigned n = 1; sinTerm != 0 || cosTerm != 0; ++n) {
    sinTerm = ((sinTerm * x2) >> 64) / ((2 * n) * (2 * n + 1));
    cosTerm = ((cosTerm * x2) >> 64) / ((2 * n - 1) * (2 * n));
    if (n % 2 == 1) {
      sinSum -= sinTerm;
      cosSum -= cosTerm;
    } else {
      sinSum += sinTerm;
      cosSum += cosTerm;
    }
  }
  constexpr int Down = 64 - TableScale;
  constexpr U128 Round = U128{1} << (Down - 1);
  return {static_cast<std::int64_t>((cosSum + Round) >> Down),
          static_cast<std::int64_t>((sinSum + Round) >> Down)};
}

// cos and sin of 0..90 degrees; the values that are exactly 0, 1/2 and 1 are
// set exactly, so pointers along the axes and at 30 and 60 degrees carry only
// the rounding of a itself.
TEntry Quadrant(int degrees) {
  constexpr std::int64_t One = std::int64_t{1} << TableScale;
  if (degrees == 0) return {One, 0};
  if (degrees == 90) return {0, One};
  if (degrees == 30) return {FirstOctant(30 * DegreeQ64).Cos, One / 2};
  if (degrees == 60) return {One / 2, FirstOctant(30 * DegreeQ64).Cos};
  if (degrees <= 45) return FirstOctant(static_cast<std::uint64_t>(degrees) * DegreeQ64);
  const TEntry mirror = FirstOctant(static_cast<std::uint64_t>(90 - degrees) * DegreeQ64);
  return {mirror.Sin, mirror.Cos};
}

std::array<TEntry, 360> BuildTable() {
  std::array<TEntry, 360> table{};
  for (int d = 0; d < 360; ++d) {
    const TEntry q = Quadrant(d % 90);
    switch (d / 90) {
      case 0:
        table[d] = q;
        break;
      case 1:
        table[d] = {-q.Sin, q.Cos};
        break;
      case 2:
        table[d] = {-q.Cos, -q.Sin};
        break;
      default:
        table[d] = {q.Sin, -q.Cos};
        break;
    }
  }
  return table;
}

// a * 2^96 - degrees * (pi / 180) * 2^96, exact up to the rounding of the
// constant (|degrees| * 2^-97 <= 2^-66 in a).
I128 DeltaQ96(Extended radians, std::int64_t degrees) {
  const int shift = radians.LsbExponent() + DeltaScale;
  U128 magnitude = radians.Significand();
  // Zero (angle 0) has the smallest exponent: a shift by 128 or more bits is
  // undefined, and its result is 0 anyway.
  if (shift <= -128)
    magnitude = 0;
  else
    magnitude = shift >= 0 ? magnitude << shift : magnitude >> -shift;
  const I128 a =
      radians.IsNegative() ? -static_cast<I128>(magnitude) : static_cast<I128>(magnitude);
  return a - static_cast<I128>(degrees) * static_cast<I128>(DegreeQ96);
}

Extended FromFixed126(I128 value) {
  return value < 0 ? detail::RoundToExtended(static_cast<U128>(-value), -126, true)
                   : detail::RoundToExtended(static_cast<U128>(value), -126, false);
}

}  // namespace

TCosSin CosSinOfDegrees(Extended radians, std::int64_t degrees) {
  static const std::array<TEntry, 360> Table = BuildTable();
  std::int64_t reduced = degrees % 360;
  if (reduced < 0) reduced += 360;
  const TEntry entry = Table[static_cast<std::size_t>(reduced)];
  // delta at scale 2^96 fits 64 bits (|delta| <= 2^-36); delta^2 / 2 at
  // scale 2^126 is below 2^54.
  const auto delta = static_cast<std::int64_t>(DeltaQ96(radians, degrees));
  const auto halfDeltaSquared =
      static_cast<std::int64_t>((static_cast<I128>(delta) * delta) >> (2 * DeltaScale - 126 + 1));
  auto combine = [&](std::int64_t main, std::int64_t other, int sign) {
    const I128 mainPart = static_cast<I128>(main) << (126 - TableScale);
    const I128 cosDeltaLoss = (static_cast<I128>(main) * halfDeltaSquared) >> TableScale;
    const I128 sinDeltaPart = (static_cast<I128>(other) * delta) >> (TableScale + DeltaScale - 126);
    return mainPart - cosDeltaLoss + sign * sinDeltaPart;
  };
  return {FromFixed126(combine(entry.Cos, entry.Sin, -1)),
          FromFixed126(combine(entry.Sin, entry.Cos, +1))};
}

}  // namespace core
