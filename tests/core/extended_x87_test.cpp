// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// On x86-64, long double is the x87 80-bit format: the portable Extended must
// agree with it bit for bit. Other targets run the same integer code, so this
// proof carries over to them.
#include <cfloat>

#if defined(__x86_64__) && LDBL_MANT_DIG == 64

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/extended.h"
#include "core/extended_trig.h"
#include "core/real6.h"
#include "tests/support/extended_values.h"

namespace {

using core::Extended;

long double ToX87(Extended x) {
  if (x.IsZero()) return x.IsNegative() ? -0.0L : 0.0L;
  const std::uint16_t top =
      static_cast<std::uint16_t>(x.ExponentField() | (x.IsNegative() ? 0x8000 : 0));
  long double value = 0;
  const std::uint64_t significand = x.Significand();
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &top, sizeof top);
  return value;
}

Extended FromX87(long double value) {
  std::uint64_t significand = 0;
  std::uint16_t top = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&top, reinterpret_cast<const char*>(&value) + 8, sizeof top);
  return Extended::FromBits((top & 0x8000) != 0, top & 0x7FFF, significand);
}

// Random normal values of moderate exponent, both signs, with runs of zero
// or one bits at the bottom now and then (where the rounding cases live).
std::vector<Extended> RandomValues(unsigned seed, int count) {
  std::mt19937_64 generator(seed);
  std::vector<Extended> values;
  for (int i = 0; i < count; ++i) {
    std::uint64_t significand = generator() | (std::uint64_t{1} << 63);
    const int mode = static_cast<int>(generator() % 4);
    if (mode == 1) significand &= ~std::uint64_t{0} << (generator() % 64);
    if (mode == 2) significand |= (std::uint64_t{1} << (generator() % 64)) - 1;
    const auto exponent = static_cast<std::int32_t>(16383 - 70 + generator() % 140);
    values.push_back(Extended::FromBits((generator() & 1) != 0, exponent, significand));
  }
  return values;
}

TEST(ExtendedAgainstX87, SumsProductsQuotientsAndRootsOfRandomValues) {
  const std::vector<Extended> a = RandomValues(1, 20000), b = RandomValues(2, 20000);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const long double x = ToX87(a[i]), y = ToX87(b[i]);
    ASSERT_EQ(a[i] + b[i], FromX87(x + y)) << i;
    ASSERT_EQ(a[i] - b[i], FromX87(x - y)) << i;
    // Close exponents: the cancellation cases of a subtraction.
    const Extended near = Extended::FromBits(b[i].IsNegative(), a[i].ExponentField() - int(i % 3),
                                             b[i].Significand());
    ASSERT_EQ(a[i] - near, FromX87(x - ToX87(near))) << i;
    ASSERT_EQ(a[i] * b[i], FromX87(x * y)) << i;
    ASSERT_EQ(a[i] / b[i], FromX87(x / y)) << i;
    ASSERT_EQ(core::Sqrt(-a[i] < 0 ? a[i] : -a[i]), FromX87(std::sqrt(std::fabs(x)))) << i;
    ASSERT_EQ(core::RoundToInt(a[i]),
              static_cast<std::int32_t>(
                  std::fmax(-2147483648.0L, std::fmin(2147483647.0L, std::nearbyint(x)))))
        << i;
  }
}

// What the wave model computes: roots of square sums, path sums of two Real6
// distances, products with 360 and the inverse wavelengths.
TEST(ExtendedAgainstX87, PathArithmetic) {
  std::mt19937 generator(3);
  std::uniform_int_distribution<std::int64_t> coordinate(-70000, 70000);
  for (int i = 0; i < 50000; ++i) {
    const std::int64_t dx = coordinate(generator), dy = coordinate(generator);
    const std::int64_t n = dx * dx + dy * dy;
    const Extended root = core::Sqrt(Extended{n});
    ASSERT_EQ(root, FromX87(std::sqrt(static_cast<long double>(n)))) << n;
    const Extended d1 = core::Real6::FromExtended(root).ToExtended();
    const Extended d2 = core::Real6::FromExtended(core::Sqrt(Extended{n / 3 + i})).ToExtended();
    ASSERT_EQ(d1 + d2, FromX87(ToX87(d1) + ToX87(d2)));
    const Extended s = core::Real6::FromExtended(d1 + d2).ToExtended();
    const Extended turns = s * 360;
    ASSERT_EQ(turns, FromX87(ToX87(s) * 360));
    ASSERT_EQ(turns * core::OneThird, FromX87(ToX87(turns) * ToX87(core::OneThird)));
    ASSERT_EQ(turns * core::OneHalf, FromX87(ToX87(turns) * 0.5L));
  }
}

TEST(ExtendedAgainstX87, IntegersAndComparisons) {
  const std::int64_t integers[] = {0,
                                   1,
                                   -1,
                                   3,
                                   360,
                                   -720,
                                   2147483647,
                                   -2147483648LL,
                                   (1LL << 53) + 1,
                                   -(1LL << 62) - 7,
                                   INT64_MAX,
                                   INT64_MIN};
  for (std::int64_t v : integers) {
    EXPECT_EQ(Extended{v}, FromX87(static_cast<long double>(v))) << v;
    for (std::int64_t w : integers) EXPECT_EQ(Extended{v} < Extended{w}, v < w) << v << " " << w;
  }
  const std::vector<Extended> a = RandomValues(4, 2000);
  for (std::size_t i = 1; i < a.size(); ++i) {
    EXPECT_EQ(a[i - 1] < a[i], ToX87(a[i - 1]) < ToX87(a[i]));
    EXPECT_EQ(a[i - 1] == a[i], ToX87(a[i - 1]) == ToX87(a[i]));
  }
}

// The integer cos and sin of a pointer's angle against the x87 library
// functions of the same extended argument: within 2^-56 everywhere. The C
// library of mingw-w64 computes cosl and sinl to double precision only
// (1.2e-14 off), too coarse a reference; the arithmetic above still runs there.
#if !defined(_WIN32)
TEST(ExtendedAgainstX87, CosAndSinOfWholeDegrees) {
  std::vector<std::int64_t> angles;
  for (std::int64_t angle = -1440; angle <= 1440; ++angle) angles.push_back(angle);
  std::mt19937 generator(5);
  std::uniform_int_distribution<std::int64_t> any(-(1 << 30) + 1, (1 << 30) - 1);
  for (int i = 0; i < 20000; ++i) angles.push_back(any(generator));
  const long double tolerance = std::ldexp(1.0L, -56);
  for (std::int64_t angle : angles) {
    const Extended a = (Extended{2 * angle} * core::Pi) * core::OneOver360;
    const core::TCosSin cs = core::CosSinOfDegrees(a, angle);
    ASSERT_LE(std::fabs(ToX87(cs.Cos) - std::cos(ToX87(a))), tolerance) << angle;
    ASSERT_LE(std::fabs(ToX87(cs.Sin) - std::sin(ToX87(a))), tolerance) << angle;
  }
}
#endif

}  // namespace

#endif
