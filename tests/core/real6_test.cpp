#include "core/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "core/extended.h"
#include "core/phasor.h"

namespace {

using core::Extended;
using core::Real6;
using Bytes = Real6::Bytes;

Extended Pow2(int exponent) {
  return std::ldexp(1.0L, exponent);
}

// sqrt(2) as the 80-bit value nearest to it: significand B504F333F9DE6484.
const Extended Sqrt2Extended = std::ldexp(static_cast<Extended>(0xB504F333F9DE6484ULL), -63);

struct EncodeCase {
  const char* name;
  Extended value;
  Bytes bytes;       // encoded by hand: [exponent + 129, fraction LSB .. MSB | sign]
  Extended rounded;  // what ToExtended gives back
};

// 1 + 2^-40 lies halfway between 1 and 1 + 2^-39 with an even last kept bit:
// half-away-from-zero goes up, ties-to-even would stay at 1.
// clang-format off
const EncodeCase EncodeCases[] = {
    {"one", 1.0L, {0x81, 0, 0, 0, 0, 0}, 1.0L},
    {"minus_one", -1.0L, {0x81, 0, 0, 0, 0, 0x80}, -1.0L},
    {"half", 0.5L, {0x80, 0, 0, 0, 0, 0}, 0.5L},
    {"five", 5.0L, {0x83, 0, 0, 0, 0, 0x20}, 5.0L},  // 1.25 * 2^2: fraction bit 37
    {"minus_five", -5.0L, {0x83, 0, 0, 0, 0, 0xA0}, -5.0L},
    {"sqrt2", Sqrt2Extended, {0x81, 0xFA, 0x33, 0xF3, 0x04, 0x35},
     std::ldexp(static_cast<Extended>(0xB504F333FAULL), -39)},
    {"carry_into_exponent", 2.0L - Pow2(-45), {0x82, 0, 0, 0, 0, 0}, 2.0L},
    {"halfway_goes_up", 1.0L + Pow2(-40), {0x81, 0x01, 0, 0, 0, 0}, 1.0L + Pow2(-39)},
    {"halfway_goes_away_from_zero", -(1.0L + Pow2(-40)), {0x81, 0x01, 0, 0, 0, 0x80},
     -(1.0L + Pow2(-39))},
    {"below_halfway_goes_down", 1.0L + Pow2(-40) - Pow2(-63), {0x81, 0, 0, 0, 0, 0}, 1.0L},
    {"all_fraction_bits", 2.0L - Pow2(-39), {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
     2.0L - Pow2(-39)},
    {"smallest", Pow2(-128), {0x01, 0, 0, 0, 0, 0}, Pow2(-128)},
    {"below_range", 1.5L * Pow2(-129), {0, 0, 0, 0, 0, 0}, 0.0L},
    {"tiny", std::numeric_limits<Extended>::denorm_min(), {0, 0, 0, 0, 0, 0}, 0.0L},
    {"zero", 0.0L, {0, 0, 0, 0, 0, 0}, 0.0L},
    {"minus_zero", -0.0L, {0, 0, 0, 0, 0, 0}, 0.0L},
    // Beyond the largest exponent the value saturates at the largest magnitude.
    {"above_range", Pow2(200), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
     std::ldexp(2.0L - Pow2(-39), 126)},
};
// clang-format on

TEST(Real6, EncodesByteForByteAndDecodesExactly) {
  for (const EncodeCase& c : EncodeCases) {
    SCOPED_TRACE(c.name);
    const Real6 real = Real6::FromExtended(c.value);
    EXPECT_EQ(real.GetBytes(), c.bytes);
    EXPECT_EQ(real.ToExtended(), c.rounded);
  }
}

// Any byte pattern with a nonzero exponent is a value; decoding must follow
// +-2^(e - 129) * (1 + fraction / 2^39) and encoding it again must give the
// same bytes back.
TEST(Real6, EveryEncodedValueRoundTrips) {
  std::mt19937 generator(6);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 5000; ++i) {
    Bytes bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(generator));
    if (bytes[0] == 0) bytes[0] = 1;
    std::uint64_t fraction = bytes[5] & 0x7F;
    for (int k = 4; k >= 1; --k) fraction = (fraction << 8) | bytes[k];
    const Extended magnitude =
        std::ldexp(1.0L + std::ldexp(static_cast<Extended>(fraction), -39), bytes[0] - 129);
    const Extended expected = (bytes[5] & 0x80) != 0 ? -magnitude : magnitude;

    const Extended decoded = Real6::FromBytes(bytes).ToExtended();
    ASSERT_EQ(decoded, expected) << "pattern " << i;
    ASSERT_EQ(Real6::FromExtended(decoded).GetBytes(), bytes) << "pattern " << i;
  }
}

struct ConstantCase {
  const char* name;
  Extended value;
  std::uint16_t exponentField;
  std::uint64_t significand;
};

// On x86-64 a long double's first ten bytes are the significand (little
// endian) and then sign and exponent.
TEST(ExtendedConstants, HaveTheirExactBitPatterns) {
  const ConstantCase cases[] = {
      {"Pi", core::Pi, 0x4000, 0xC90FDAA22168C235ULL},
      {"OneOver360", core::OneOver360, 0x3FF6, 0xB60B60B60B60B60BULL},
      {"OneThird", core::OneThird, 0x3FFD, 0xAAAAAAAAAAAAAAABULL},
  };
  for (const ConstantCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &c.value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&c.value) + 8,
                sizeof signAndExponent);
    EXPECT_EQ(significand, c.significand);
    EXPECT_EQ(signAndExponent, c.exponentField);
  }
  EXPECT_EQ(core::BriselInverseWavelength, 0.5L);
  EXPECT_EQ(core::QuarnetInverseWavelength, core::OneThird);
}

struct RoundCase {
  Extended value;
  std::int32_t expected;
};

TEST(RoundToInt, RoundsHalfwayCasesToEven) {
  // clang-format off
  const RoundCase cases[] = {
      {2.5L, 2},   {3.5L, 4},   {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0},  {-0.5L, 0},
      {1.5L, 2},   {-1.5L, -2}, {0.0L, 0},   {-0.0L, 0},  {2.4L, 2},  {2.6L, 3},
      {-2.6L, -3}, {434.56L, 435},
      {2.5L - Pow2(-62), 2},  // just below a half: down, whatever the last bit
      {2.5L + Pow2(-62), 3},
      {2147483646.5L, 2147483646},
      {-2147483647.5L, -2147483648},
  };
  // clang-format on
  for (const RoundCase& c : cases) EXPECT_EQ(core::RoundToInt(c.value), c.expected) << c.value;
}

// Out of the 32-bit range the result saturates at its ends; NaN gives 0.
TEST(RoundToInt, SaturatesOutsideTheIntegerRange) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  const RoundCase cases[] = {
      {2147483647.4L, Max},
      {2147483647.5L, Max},  // ties-to-even would give 2^31, which does not fit
      {-2147483648.5L, Min},
      {-2147483649.0L, Min},
      {1e30L, Max},
      {-1e30L, Min},
      {std::numeric_limits<Extended>::infinity(), Max},
      {-std::numeric_limits<Extended>::infinity(), Min},
      {std::numeric_limits<Extended>::quiet_NaN(), 0},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(core::RoundToInt(c.value), c.expected) << c.value;
}

}  // namespace
