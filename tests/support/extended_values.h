// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// Building exact extended values in tests, and printing them.

#include <cstdint>
#include <ios>
#include <ostream>

#include "core/extended.h"
#include "tests/support/exact_phase.h"

namespace core {

// gtest prints failing values through this: sign, exponent field, significand.
inline void PrintTo(Extended x, std::ostream* out) {
  *out << (x.IsNegative() ? "-" : "+") << std::hex << "0x" << x.ExponentField() << ":0x"
       << x.Significand() << std::dec;
}

}  // namespace core

namespace testvalues {

// mantissa * 2^exponent, exact for mantissas up to 64 bits.
inline core::Extended Ldexp(std::uint64_t mantissa, int exponent, bool negative = false) {
  if (mantissa == 0) return {};
  int length = 0;
  for (std::uint64_t m = mantissa; m != 0; m >>= 1) ++length;
  return core::Extended::FromBits(negative, exponent + length - 1 + 16383,
                                  mantissa << (64 - length));
}

inline core::Extended Pow2(int exponent) {
  return Ldexp(1, exponent);
}

// An exact-model value with at most 64 significant bits.
inline core::Extended FromBinary(exact::Binary x) {
  int exponent = x.exponent;
  U128 m = x.mantissa;
  while (m >> 64 != 0) {  // only trailing zeros may go
    m >>= 1;
    ++exponent;
  }
  return Ldexp(static_cast<std::uint64_t>(m), exponent);
}

}  // namespace testvalues
