// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/extended.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/extended_bits.h"

namespace core {

using detail::RoundToExtended;
using detail::U128;

namespace {

// Guard bits kept below the larger significand while adding: with 62 of them
// an aligned operand loses bits only when it lies 63 or more binary places
// lower, and then a sticky bit in place 0 keeps the rounding exact.
constexpr int GuardBits = 62;

bool MagnitudeBelow(Extended a, Extended b) {
  return a.ExponentField() != b.ExponentField() ? a.ExponentField() < b.ExponentField()
                                                : a.Significand() < b.Significand();
}

// floor(sqrt(n)) for 2^126 <= n < 2^128. The binary64 estimate is within a
// few thousand of the root; one Newton step brings it within one, and the
// integer checks make it exact, so neither libm nor the rounding mode can
// change the result.
std::uint64_t IntegerSqrt(U128 n) {
  constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
  const double estimate = std::sqrt(static_cast<double>(n));
  U128 q = estimate >= 18446744073709551615.0 ? Max : static_cast<std::uint64_t>(estimate);
  q = (q + n / q) / 2;
  if (q > Max) q = Max;
  while (q * q > n) --q;
  while (q < Max && (q + 1) * (q + 1) <= n) ++q;
  return static_cast<std::uint64_t>(q);
}

}  // namespace

Extended operator+(Extended a, Extended b) {
  if (b.IsZero()) return a;
  if (a.IsZero()) return b;
  if (MagnitudeBelow(a, b)) std::swap(a, b);
  const int distance = a.ExponentField() - b.ExponentField();
  const U128 big = U128{a.Significand()} << GuardBits;
  U128 small = 1;  // only the sticky bit when b lies below every guard bit
  if (distance < 127) {
    const U128 full = U128{b.Significand()} << GuardBits;
    small = full >> distance;
    if (distance > 0 && (full & ((U128{1} << distance) - 1)) != 0) small |= 1;
  }
  const bool subtract = a.IsNegative() != b.IsNegative();
  const U128 magnitude = subtract ? big - small : big + small;
  return RoundToExtended(magnitude, a.LsbExponent() - GuardBits, a.IsNegative());
}

Extended operator*(Extended a, Extended b) {
  return RoundToExtended(U128{a.Significand()} * b.Significand(), a.LsbExponent() + b.LsbExponent(),
                         a.IsNegative() != b.IsNegative());
}

// (ma * 2^ea) / (mb * 2^eb): with both significands' top bits set, the
// integer quotient of ma * 2^65 by mb has 65 or 66 bits, enough for the 64
// kept ones and the rounding bit. It is taken in two steps of long division,
// since ma * 2^65 needs 129 bits; a non-zero remainder only says the exact
// quotient lies above it, so it becomes a sticky bit below the rounding bit.
Extended operator/(Extended a, Extended b) {
  if (a.IsZero() || b.IsZero()) return Extended{};
  const std::uint64_t divisor = b.Significand();
  const U128 high = U128{a.Significand()} << 63;
  const U128 low = (high % divisor) << 2;  // the remainder is below 2^64
  const U128 quotient = ((high / divisor) << 2) | (low / divisor);
  const bool inexact = low % divisor != 0;
  return RoundToExtended((quotient << 1) | (inexact ? 1 : 0),
                         a.LsbExponent() - b.LsbExponent() - 66, a.IsNegative() != b.IsNegative());
}

// sqrt(m * 2^e) = sqrt(N) * 2^((e - s) / 2) with N = m * 2^s in [2^126, 2^128)
// and e - s even. q = floor(sqrt N) has 64 bits; sqrt N is never q + 1/2 (N is
// an integer), and it lies above q + 1/2 exactly when N - q^2 > q.
Extended Sqrt(Extended x) {
  if (x.IsZero()) return Extended{};
  const int e = x.LsbExponent();
  const int s = (e % 2 == 0) ? 64 : 63;
  const U128 n = U128{x.Significand()} << s;
  const std::uint64_t q = IntegerSqrt(n);
  const U128 root = U128{q} + (n - U128{q} * q > q ? 1 : 0);
  return RoundToExtended(root, (e - s) / 2, false);
}

std::int32_t RoundToInt(Extended value) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  if (value.IsZero()) return 0;
  const bool negative = value.IsNegative();
  const int shift = -value.LsbExponent();
  if (shift <= 0) return negative ? Min : Max;  // |value| >= 2^63
  if (shift > 64) return 0;                     // |value| < 1/2
  const U128 significand = value.Significand();
  U128 whole = significand >> shift;
  const U128 fraction = significand & ((U128{1} << shift) - 1);
  const U128 half = U128{1} << (shift - 1);
  if (fraction > half || (fraction == half && (whole & 1) != 0)) ++whole;
  if (negative) return whole >= U128{1} << 31 ? Min : -static_cast<std::int32_t>(whole);
  return whole > U128{Max} ? Max : static_cast<std::int32_t>(whole);
}

}  // namespace core
