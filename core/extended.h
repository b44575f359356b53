#pragma once

#include <cstdint>
#include <limits>

namespace core {

// All real arithmetic of the wave model runs in the x87 80-bit format.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "phases are defined in 80-bit extended precision (64-bit significand)");
static_assert(std::numeric_limits<Extended>::radix == 2);

// Builds the extended value with the given 15-bit biased exponent field
// (bias 16383) and 64-bit significand (explicit leading bit), sign positive.
constexpr Extended ExtendedFromBits(std::uint16_t exponentField, std::uint64_t significand) {
  Extended value = static_cast<Extended>(significand);  // exact: 64 bits fit
  int shift = static_cast<int>(exponentField) - 16383 - 63;
  for (; shift > 0; --shift) value *= 2;  // powers of two: exact
  for (; shift < 0; ++shift) value /= 2;
  return value;
}

constexpr Extended Pi = ExtendedFromBits(0x4000, 0xC90FDAA22168C235ULL);
constexpr Extended OneOver360 = ExtendedFromBits(0x3FF6, 0xB60B60B60B60B60BULL);
constexpr Extended OneThird = ExtendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAAABULL);

// Round to the nearest integer, halfway cases to even. Values beyond the
// 32-bit range saturate at its ends; NaN gives 0 (neither occurs for points
// inside the window, but far-off points must not produce garbage).
std::int32_t RoundToInt(Extended value);

}  // namespace core
