// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/real6.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "core/extended.h"
#include "core/phasor.h"
#include "tests/support/extended_values.h"

namespace {

using core::Extended;
using core::Real6;
using testvalues::Ldexp;
using testvalues::Pow2;
using Bytes = Real6::Bytes;

// sqrt(2) as the 80-bit value nearest to it: significand B504F333F9DE6484.
const Extended Sqrt2Extended = Ldexp(0xB504F333F9DE6484ULL, -63);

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
    {"one", 1, {0x81, 0, 0, 0, 0, 0}, 1},
    {"minus_one", -1, {0x81, 0, 0, 0, 0, 0x80}, -1},
    {"half", Pow2(-1), {0x80, 0, 0, 0, 0, 0}, Pow2(-1)},
    {"five", 5, {0x83, 0, 0, 0, 0, 0x20}, 5},  // 1.25 * 2^2: fraction bit 37
    {"minus_five", -5, {0x83, 0, 0, 0, 0, 0xA0}, -5},
    {"sqrt2", Sqrt2Extended, {0x81, 0xFA, 0x33, 0xF3, 0x04, 0x35}, Ldexp(0xB504F333FAULL, -39)},
    {"carry_into_exponent", Ldexp((1ULL << 46) - 1, -45), {0x82, 0, 0, 0, 0, 0}, 2},
    {"halfway_goes_up", Ldexp((1ULL << 40) + 1, -40), {0x81, 0x01, 0, 0, 0, 0},
     Ldexp((1ULL << 39) + 1, -39)},
    {"halfway_goes_away_from_zero", Ldexp((1ULL << 40) + 1, -40, true),
     {0x81, 0x01, 0, 0, 0, 0x80}, Ldexp((1ULL << 39) + 1, -39, true)},
    {"below_halfway_goes_down", Ldexp((1ULL << 63) + (1ULL << 23) - 1, -63),
     {0x81, 0, 0, 0, 0, 0}, 1},
    {"all_fraction_bits", Ldexp((1ULL << 40) - 1, -39), {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
     Ldexp((1ULL << 40) - 1, -39)},
    {"smallest", Pow2(-128), {0x01, 0, 0, 0, 0, 0}, Pow2(-128)},
    {"below_range", Ldexp(3, -130), {0, 0, 0, 0, 0, 0}, 0},
    {"tiny", Pow2(-16382), {0, 0, 0, 0, 0, 0}, 0},
    {"zero", 0, {0, 0, 0, 0, 0, 0}, 0},
    {"minus_zero", -Extended{}, {0, 0, 0, 0, 0, 0}, 0},
    // Beyond the largest exponent the value saturates at the largest magnitude.
    {"above_range", Pow2(200), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
     Ldexp((1ULL << 40) - 1, 126 - 39)},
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
    const Extended expected =
        Ldexp((1ULL << 39) | fraction, bytes[0] - 129 - 39, (bytes[5] & 0x80) != 0);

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

TEST(ExtendedConstants, HaveTheirExactBitPatterns) {
  const ConstantCase cases[] = {
      {"Pi", core::Pi, 0x4000, 0xC90FDAA22168C235ULL},
      {"OneOver360", core::OneOver360, 0x3FF6, 0xB60B60B60B60B60BULL},
      {"OneThird", core::OneThird, 0x3FFD, 0xAAAAAAAAAAAAAAABULL},
      {"BriselInverseWavelength", core::BriselInverseWavelength, 0x3FFE, 1ULL << 63},
      {"QuarnetInverseWavelength", core::QuarnetInverseWavelength, 0x3FFD, 0xAAAAAAAAAAAAAAABULL},
  };
  for (const ConstantCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.value.IsNegative());
    EXPECT_EQ(c.value.Significand(), c.significand);
    EXPECT_EQ(c.value.ExponentField(), c.exponentField);
  }
}

struct RoundCase {
  Extended value;
  std::int32_t expected;
};

TEST(RoundToInt, RoundsHalfwayCasesToEven) {
  const Extended half = Pow2(-1);
  // clang-format off
  const RoundCase cases[] = {
      {Ldexp(5, -1), 2},   {Ldexp(7, -1), 4},   {Ldexp(5, -1, true), -2}, {Ldexp(7, -1, true), -4},
      {half, 0},           {-half, 0},          {Ldexp(3, -1), 2},        {Ldexp(3, -1, true), -2},
      {0, 0},              {-Extended{}, 0},    {Ldexp(19, -3), 2},       {Ldexp(21, -3), 3},
      {Ldexp(21, -3, true), -3},  {Ldexp(6953, -4), 435},  {Pow2(-2), 0},  {Pow2(-70), 0},
      {Ldexp((5ULL << 61) - 1, -62), 2},  // just below a half: down, whatever the last bit
      {Ldexp((5ULL << 61) + 1, -62), 3},
      {Ldexp((1ULL << 63) + 1, -63), 1},  // just above 1
      {Ldexp((1ULL << 63) + 1, -64), 1},  // just above a half
      {Ldexp(4294967293, -1), 2147483646},
      {Ldexp(4294967295, -1, true), -2147483648},
      {1000000, 1000000},  {-123456789, -123456789},
  };
  // clang-format on
  for (const RoundCase& c : cases) EXPECT_EQ(core::RoundToInt(c.value), c.expected);
}

// Out of the 32-bit range the result saturates at its ends.
TEST(RoundToInt, SaturatesOutsideTheIntegerRange) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  const RoundCase cases[] = {
      {Ldexp(2147483647ULL * 8 + 3, -3), Max},  // 2147483647.375: the top, not saturated
      {Ldexp(4294967295, -1), Max},             // ties-to-even would give 2^31, which does not fit
      {Ldexp(4294967297, -1, true), Min},
      {-2147483649LL, Min},
      {Pow2(100), Max},
      {-Pow2(100), Min},
      {Pow2(63), Max},
      {Pow2(31), Max},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(core::RoundToInt(c.value), c.expected);
}

}  // namespace
