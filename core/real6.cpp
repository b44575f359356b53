// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/real6.h"

namespace core {
namespace {

constexpr int ExponentBias = 129;
constexpr int MaxExponent = 255;
constexpr std::uint64_t HiddenBit = std::uint64_t{1} << 39;
constexpr std::uint64_t FractionMask = HiddenBit - 1;

Real6 Assemble(bool negative, int exponent, std::uint64_t fraction) {
  Real6::Bytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) bytes[5] |= 0x80;
  return Real6::FromBytes(bytes);
}

}  // namespace

// |value| = (significand / 2^63) * 2^(field - 16383) and a Real6 holds
// (kept / 2^39) * 2^(e - 129), so e = field - 16383 + 129 before any carry.
Real6 Real6::FromExtended(Extended value) {
  if (value.IsZero()) return Real6{};
  const bool negative = value.IsNegative();
  const std::uint64_t significand = value.Significand();  // top bit set
  std::uint64_t kept = significand >> 24;                 // 40 bits
  int exponent = value.ExponentField() - 16383 + ExponentBias;
  if ((significand >> 23) & 1) ++kept;  // half away from zero on the magnitude
  if (kept == (HiddenBit << 1)) {       // carry out of the top bit
    kept >>= 1;
    ++exponent;
  }
  if (exponent < 1) return Real6{};
  if (exponent > MaxExponent) return Assemble(negative, MaxExponent, FractionMask);
  return Assemble(negative, exponent, kept & FractionMask);
}

Extended Real6::ToExtended() const {
  const int exponent = bytes_[0];
  if (exponent == 0) return Extended{};
  std::uint64_t fraction = bytes_[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  return Extended::FromBits((bytes_[5] & 0x80) != 0, exponent - ExponentBias + 16383,
                            (HiddenBit | fraction) << 24);
}

}  // namespace core
