#include "core/real6.h"

#include <cmath>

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

Real6 Real6::FromExtended(Extended value) {
  if (std::isnan(value) || value == 0) return Real6{};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return Assemble(negative, MaxExponent, FractionMask);

  int binaryExponent = 0;  // |value| = m * 2^binaryExponent, m in [0.5, 1)
  const Extended m = std::frexp(std::fabs(value), &binaryExponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));  // exact, top bit set
  std::uint64_t kept = significand >> 24;                                 // 40 bits
  if ((significand >> 23) & 1) ++kept;  // half away from zero on the magnitude
  if (kept == (HiddenBit << 1)) {       // carry out of the top bit
    kept >>= 1;
    ++binaryExponent;
  }
  // |value| = (kept / 2^39) * 2^(binaryExponent - 1)
  const int exponent = binaryExponent - 1 + ExponentBias;
  if (exponent < 1) return Real6{};
  if (exponent > MaxExponent) return Assemble(negative, MaxExponent, FractionMask);
  return Assemble(negative, exponent, kept & FractionMask);
}

Extended Real6::ToExtended() const {
  const int exponent = bytes_[0];
  if (exponent == 0) return 0;
  std::uint64_t fraction = bytes_[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  const Extended magnitude =
      std::ldexp(static_cast<Extended>(HiddenBit | fraction), exponent - ExponentBias - 39);
  return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace core
