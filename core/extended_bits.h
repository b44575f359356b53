// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <bit>
#include <cstdint>

#include "core/extended.h"

// Helpers for the integer implementation of Extended: 128-bit words and
// rounding an exact binary fraction to 64 significant bits.

namespace core::detail {

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;
#else
#error "Extended needs a 128-bit integer type (GCC and Clang have it on every target we build)"
#endif

constexpr int BitLength(U128 value) {
  const auto hi = static_cast<std::uint64_t>(value >> 64);
  const auto lo = static_cast<std::uint64_t>(value);
  return hi != 0 ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
}

// The value magnitude * 2^lsbExponent rounded to 64 significant bits, to
// nearest, ties to even; a carry out of the top raises the exponent.
inline Extended RoundToExtended(U128 magnitude, int lsbExponent, bool negative) {
  if (magnitude == 0) return Extended{};
  const int length = BitLength(magnitude);
  std::uint64_t kept = 0;
  int drop = length - 64;
  if (drop <= 0) {
    kept = static_cast<std::uint64_t>(magnitude << -drop);
  } else {
    kept = static_cast<std::uint64_t>(magnitude >> drop);
    const U128 rest = magnitude & ((U128{1} << drop) - 1);
    const U128 half = U128{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) {
      if (++kept == 0) {  // carry out of bit 63: the value is now 2^64
        kept = std::uint64_t{1} << 63;
        ++drop;
      }
    }
  }
  return Extended::FromBits(negative, lsbExponent + drop + 16383 + 63, kept);
}

}  // namespace core::detail
