// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// Path lengths and phases computed with integers only: a reference that
// shares no code and no floating-point arithmetic with core/phasor. Every
// value is a binary fraction Mantissa * 2^Exponent, and every rounding of
// the model is spelled out on the integer mantissa:
//   sqrt of the square sum   -> 64-bit significand, to nearest
//   distance, path length    -> 40 bits (Real6), halfway cases away from zero
//   sums and products        -> 64-bit significand, to nearest, ties to even
//   phase                    -> integer, ties to even

#include <cstdint>

#include "platform/canvas/tpoint.h"

__extension__ typedef unsigned __int128 U128;

namespace exact {

struct Binary {
  U128 mantissa = 0;
  int exponent = 0;
};

// 0.5 and the extended constant nearest to 1/3 (0xAAAAAAAAAAAAAAAB * 2^-65).
constexpr Binary BriselInverseWavelength{1, -1};
constexpr Binary QuarnetInverseWavelength{0xAAAAAAAAAAAAAAABULL, -65};

inline int BitLength(U128 value) {
  int length = 0;
  for (; value != 0; value >>= 1) ++length;
  return length;
}

// floor(sqrt(n)), bit by bit.
inline U128 IntegerSqrt(U128 n) {
  U128 root = 0;
  U128 bit = U128{1} << 126;
  while (bit > n) bit >>= 2;
  for (; bit != 0; bit >>= 2) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return root;
}

// Keeps the top `bits` bits; `halfAway` picks halfway-away-from-zero (Real6)
// over ties-to-even (extended). A carry out of the top raises the exponent.
inline Binary RoundToBits(Binary x, int bits, bool halfAway) {
  const int drop = BitLength(x.mantissa) - bits;
  if (drop <= 0) return x;
  U128 kept = x.mantissa >> drop;
  const bool half = ((x.mantissa >> (drop - 1)) & 1) != 0;
  const bool sticky = (x.mantissa & ((U128{1} << (drop - 1)) - 1)) != 0;
  if (half && (halfAway || sticky || (kept & 1) != 0)) ++kept;
  Binary result{kept, x.exponent + drop};
  if (BitLength(kept) > bits) {  // carry: kept is now exactly 2^bits
    result.mantissa >>= 1;
    ++result.exponent;
  }
  return result;
}

// sqrt(n) rounded to a 64-bit significand, n < 2^127. N = n * 4^k fills 127
// or 128 bits, so q = floor(sqrt(N)) has exactly 64; sqrt(N) is never
// q + 1/2, and it lies above q + 1/2 exactly when N - q^2 > q.
inline Binary SqrtToExtended(U128 n) {
  if (n == 0) return {};
  const int k = (128 - BitLength(n)) / 2;
  const U128 wide = n << (2 * k);
  const U128 q = IntegerSqrt(wide);
  Binary result{q, -k};
  if (wide - q * q > q) ++result.mantissa;
  if (BitLength(result.mantissa) > 64) {
    result.mantissa >>= 1;
    ++result.exponent;
  }
  return result;
}

inline Binary ToReal6(Binary x) {
  return RoundToBits(x, 40, true);
}
inline Binary ToExtended(Binary x) {
  return RoundToBits(x, 64, false);
}

inline Binary Distance(platform::TPoint a, platform::TPoint b) {
  const std::int64_t dx = std::int64_t{b.X} - a.X;
  const std::int64_t dy = std::int64_t{b.Y} - a.Y;
  const U128 ax = static_cast<U128>(dx < 0 ? -dx : dx);  // below 2^32
  const U128 ay = static_cast<U128>(dy < 0 ? -dy : dy);
  return ToReal6(SqrtToExtended(ax * ax + ay * ay));
}

// Exact sum; the caller keeps the exponents within 60 of each other.
inline Binary Add(Binary a, Binary b) {
  if (a.mantissa == 0) return b;
  if (b.mantissa == 0) return a;
  const int low = a.exponent < b.exponent ? a.exponent : b.exponent;
  return {(a.mantissa << (a.exponent - low)) + (b.mantissa << (b.exponent - low)), low};
}

// Exact product of two significands of at most 64 bits each.
inline Binary Multiply(Binary a, Binary b) {
  return {a.mantissa * b.mantissa, a.exponent + b.exponent};
}

// Nearest integer, ties to even, of a value below 2^62 whose mantissa has at
// most 64 bits (as every value past ToExtended has); with more than 64
// fraction bits such a value lies below 1/2.
inline std::int64_t RoundToInteger(Binary x) {
  if (x.exponent >= 0) return static_cast<std::int64_t>(x.mantissa << x.exponent);
  const int drop = -x.exponent;
  if (drop > 64) return 0;
  U128 whole = x.mantissa >> drop;
  const U128 fraction = x.mantissa - (whole << drop);
  const U128 half = U128{1} << (drop - 1);
  if (fraction > half || (fraction == half && (whole & 1) != 0)) ++whole;
  return static_cast<std::int64_t>(whole);
}

// p - (floor(p) + 1/2): how far the unrounded phase lies from a halfway point.
inline long double OffsetFromHalf(Binary x) {
  if (x.exponent >= 0) return -0.5L;
  const int drop = -x.exponent;
  if (drop > 64) return -0.5L;  // the value lies below 2^-1 (see RoundToInteger): about -1/2
  const U128 fraction = x.mantissa & ((U128{1} << drop) - 1);
  const long double scale = static_cast<long double>(U128{1} << drop);
  return static_cast<long double>(fraction) / scale - 0.5L;
}

struct Phase {
  Binary length;     // s, the Real6 path length
  Binary unrounded;  // p before the final rounding
  std::int64_t degrees = 0;
};

inline Phase PathPhase(platform::TPoint source, platform::TPoint element, platform::TPoint target,
                       Binary inverseWavelength) {
  Phase phase;
  const Binary sum = Add(Distance(source, element), Distance(element, target));
  phase.length = ToReal6(ToExtended(sum));
  const Binary turns = ToExtended(Multiply(phase.length, {360, 0}));
  phase.unrounded = ToExtended(Multiply(turns, inverseWavelength));
  phase.degrees = RoundToInteger(phase.unrounded);
  return phase;
}

}  // namespace exact
