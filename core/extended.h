// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace core {

// The 80-bit extended real, computed with integers: sign, exponent field
// (bias 16383) and a 64-bit significand with an explicit leading bit. Every
// operation rounds its exact result to 64 significant bits, to nearest, ties
// to even, so results are the same on every processor and under every FPU
// rounding mode.
//
// Why our own type everywhere rather than `long double` where it happens to
// be the x87 format: one code path means the picture cannot depend on the
// build target, and the x86-64 tests prove this type equal to the x87 unit
// bit for bit on many inputs, which also proves it on the other targets
// (integer arithmetic behaves the same everywhere).
//
// The exponent is not clamped to the 15-bit range: no value of the wave model
// comes near 2^+-16383, and there are no infinities, NaNs or subnormals.
class Extended {
 public:
  constexpr Extended() = default;  // +0
  // Exact: every 64-bit integer fits the 64-bit significand. Implicit, as
  // for a built-in real; binary floating-point values are refused, since a
  // binary64 constant would silently lose bits.
  template <std::signed_integral T>
  constexpr Extended(T value)  // NOLINT(google-explicit-constructor)
      : Extended(FromMagnitude(
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value),
            value < 0)) {}
  template <std::unsigned_integral T>
  constexpr Extended(T value)  // NOLINT(google-explicit-constructor)
      : Extended(FromMagnitude(value, false)) {}
  template <std::floating_point T>
  Extended(T) = delete;

  static constexpr Extended FromBits(bool negative, std::int32_t exponentField,
                                     std::uint64_t significand) {
    Extended x;
    x.negative_ = negative;
    x.exponentField_ = exponentField;
    x.significand_ = significand;
    return x;
  }

  constexpr bool IsZero() const { return significand_ == 0; }
  constexpr bool IsNegative() const { return negative_ && !IsZero(); }
  constexpr std::int32_t ExponentField() const { return exponentField_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  // Exponent of the significand's last bit: |x| = Significand * 2^LsbExponent.
  constexpr std::int32_t LsbExponent() const { return exponentField_ - 16383 - 63; }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  // The exact quotient rounded once to 64 bits, like the other operations.
  // The divisor must not be zero (no caller divides by zero; the result is
  // then zero).
  friend Extended operator/(Extended a, Extended b);
  friend constexpr Extended operator-(Extended a) {
    a.negative_ = !a.negative_;
    return a;
  }
  friend Extended operator-(Extended a, Extended b) { return a + (-b); }

  // -0 equals +0, as in the hardware format.
  friend constexpr bool operator==(Extended a, Extended b) {
    if (a.IsZero() || b.IsZero()) return a.IsZero() && b.IsZero();
    return a.negative_ == b.negative_ && a.exponentField_ == b.exponentField_ &&
           a.significand_ == b.significand_;
  }
  friend constexpr std::strong_ordering operator<=>(Extended a, Extended b) {
    const int sa = a.Sign(), sb = b.Sign();
    if (sa != sb || sa == 0) return sa <=> sb;
    const std::strong_ordering magnitude = a.exponentField_ != b.exponentField_
                                               ? a.exponentField_ <=> b.exponentField_
                                               : a.significand_ <=> b.significand_;
    return sa > 0 ? magnitude : 0 <=> magnitude;
  }

 private:
  constexpr int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
  static constexpr Extended FromMagnitude(std::uint64_t magnitude, bool negative) {
    if (magnitude == 0) return Extended{};
    int shift = 0;
    while ((magnitude >> 63) == 0) {
      magnitude <<= 1;
      ++shift;
    }
    return FromBits(negative, 16383 + 63 - shift, magnitude);
  }

  bool negative_ = false;
  std::int32_t exponentField_ = 0;
  std::uint64_t significand_ = 0;
};

// The positive extended value with this exponent field and significand.
constexpr Extended ExtendedFromBits(std::uint16_t exponentField, std::uint64_t significand) {
  return Extended::FromBits(false, exponentField, significand);
}

// Square root of a value >= 0 (a negative argument gives the root of its
// magnitude; no caller passes one).
Extended Sqrt(Extended x);

constexpr Extended Pi = ExtendedFromBits(0x4000, 0xC90FDAA22168C235ULL);
constexpr Extended OneOver360 = ExtendedFromBits(0x3FF6, 0xB60B60B60B60B60BULL);
constexpr Extended OneThird = ExtendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAAABULL);
constexpr Extended OneHalf = ExtendedFromBits(0x3FFE, 0x8000000000000000ULL);

// Round to the nearest integer, halfway cases to even. Values beyond the
// 32-bit range saturate at its ends (no point inside the window gets there,
// but far-off points must not produce garbage).
std::int32_t RoundToInt(Extended value);

}  // namespace core
