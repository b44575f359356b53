// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/phasor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/exact_phase.h"
#include "tests/support/extended_values.h"

namespace {

using core::Extended;
using platform::TPoint;

enum class Program { Brisel, Quarnet };

Extended InverseWavelength(Program program) {
  return program == Program::Brisel ? core::BriselInverseWavelength
                                    : core::QuarnetInverseWavelength;
}

exact::Binary ExactInverseWavelength(Program program) {
  return program == Program::Brisel ? exact::BriselInverseWavelength
                                    : exact::QuarnetInverseWavelength;
}

using testvalues::FromBinary;
using testvalues::Ldexp;

// What a port with hypot, a double sum and double products would compute.
std::int64_t DoubleShortcutPhase(TPoint s, TPoint e, TPoint t, Program program) {
  const double d1 = std::hypot(double(e.X) - s.X, double(e.Y) - s.Y);
  const double d2 = std::hypot(double(t.X) - e.X, double(t.Y) - e.Y);
  const double inverse = program == Program::Brisel ? 0.5 : 1.0 / 3.0;
  return std::llrint((d1 + d2) * 360.0 * inverse);
}

struct DistanceCase {
  TPoint a, b;
  Extended expected;
};

// sqrt(2) to 40 bits: 0xB504F333FA * 2^-39 = 1.4142135623733338...
const Extended Sqrt2Real6 = Ldexp(0xB504F333FAULL, -39);

TEST(Distance, KnownValues) {
  const DistanceCase cases[] = {
      {{0, 0}, {3, 4}, 5},         {{3, 4}, {0, 0}, 5},          {{-7, -9}, {-4, -5}, 5},
      {{123, -45}, {123, -45}, 0}, {{0, 0}, {1, 1}, Sqrt2Real6}, {{1, 1}, {0, 0}, Sqrt2Real6},
      {{0, 0}, {1000, 0}, 1000},   {{5, 700}, {5, 0}, 700},
  };
  for (const DistanceCase& c : cases) {
    EXPECT_EQ(core::Distance(c.a, c.b), c.expected)
        << "(" << c.a.X << "," << c.a.Y << ")-(" << c.b.X << "," << c.b.Y << ")";
  }
  EXPECT_NE(core::Distance({0, 0}, {1, 1}), Ldexp(0x16A09E667F3BCDULL, -52));  // binary64 sqrt 2
}

// Every square sum that window coordinates produce, against the integer model
// (sqrt to 64 bits to nearest, then to 40 bits half away from zero).
TEST(Distance, MatchesTheIntegerModelForEveryWindowOffset) {
  int mismatches = 0;
  for (std::int32_t dx = 0; dx <= 1100; ++dx) {
    for (std::int32_t dy = 0; dy <= dx; ++dy) {
      const TPoint a{dy - 200, 300};
      const TPoint b{a.X + dx, a.Y - dy};
      const Extended expected = FromBinary(exact::Distance(a, b));
      if (core::Distance(a, b) != expected && ++mismatches <= 5)
        ADD_FAILURE() << "dx " << dx << " dy " << dy;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

struct PhaseCase {
  TPoint source, element, target;
  std::int32_t brisel, quarnet;
};

TEST(PathPhase, KnownValues) {
  const PhaseCase cases[] = {
      {{7, 7}, {7, 7}, {7, 7}, 0, 0},
      {{0, 0}, {3, 4}, {6, 8}, 1800, 1200},  // path length 10
      {{0, 0}, {0, 1}, {1, 2}, 435, 290},    // 1 + sqrt 2: 434.56 and 289.71
  };
  for (const PhaseCase& c : cases) {
    EXPECT_EQ(core::PathPhase(c.source, c.element, c.target, core::BriselInverseWavelength),
              c.brisel);
    EXPECT_EQ(core::PathPhase(c.source, c.element, c.target, core::QuarnetInverseWavelength),
              c.quarnet);
  }
}

// Paths whose exact phase p lies on, or within 2^-27 of, a halfway point
// k + 1/2. The Real6 roundings of the distances and of their sum decide the
// side; a double-precision port lands on the other side for all but
// brisel_tie_even. The exact ties (offset 0) also need ties-to-even in the
// final rounding: 208957.5 -> 208958, 265072.5 -> 265072, 155512.5 -> 155512.
// In the *_sum_tie cases the Real6 sum is itself a halfway case: rounding it
// ties-to-even instead of away from zero gives one degree less.
struct NearTie {
  const char* name;
  Program program;
  TPoint source, element, target;
  std::int64_t phase;     // found by tests/tools/find_near_ties
  std::int64_t shortcut;  // what the double-precision port gives
  int offsetUnits;        // p - (k + 1/2) = offsetUnits * 2^offsetExponent
  int offsetExponent;
};

// clang-format off
using enum Program;
const NearTie NearTies[] = {
    {"brisel_tie_odd", Brisel, {442, 96}, {855, 233}, {146, 78}, 208958, 208957, 0, 0},
    {"brisel_tie_even", Brisel, {29, 455}, {855, 228}, {344, 572}, 265072, 265072, 0, 0},
    {"brisel_tie_odd_2", Brisel, {419, 375}, {855, 223}, {247, 140}, 193568, 193567, 0, 0},
    {"brisel_below", Brisel, {825, 131}, {855, 238}, {3, 488}, 179828, 179829, -1, -28},
    {"brisel_above", Brisel, {680, 100}, {855, 228}, {751, 677}, 121987, 121986, 1, -28},
    {"quarnet_tie_even", Quarnet, {214, 656}, {879, 350}, {333, 209}, 155512, 155513, 0, 0},
    {"quarnet_tie_odd", Quarnet, {29, 455}, {839, 318}, {212, 594}, 180788, 180787, 0, 0},
    {"quarnet_above", Quarnet, {862, 319}, {879, 294}, {316, 516}, 76251, 76250, 1, -27},
    {"quarnet_below", Quarnet, {862, 319}, {839, 398}, {785, 626}, 37990, 37991, -3, -28},
    {"brisel_sum_tie", Brisel, {100, 429}, {855, 258}, {33, 492}, 293181, 293180, 1, -27},
    {"quarnet_sum_tie", Quarnet, {682, 150}, {831, 374}, {192, 503}, 110511, 110510, 1, -27},
};
// clang-format on

TEST(PathPhase, NearTiesFollowTheExactRoundings) {
  for (const NearTie& c : NearTies) {
    SCOPED_TRACE(c.name);
    const exact::Phase expected =
        exact::PathPhase(c.source, c.element, c.target, ExactInverseWavelength(c.program));
    EXPECT_EQ(exact::OffsetFromHalf(expected.unrounded),
              std::ldexp(static_cast<long double>(c.offsetUnits), c.offsetExponent));
    EXPECT_EQ(expected.degrees, c.phase);
    EXPECT_EQ(DoubleShortcutPhase(c.source, c.element, c.target, c.program), c.shortcut);

    const Extended inverse = InverseWavelength(c.program);
    EXPECT_EQ(core::PathPhase(c.source, c.element, c.target, inverse), expected.degrees);
    EXPECT_EQ(core::PathPhase(c.target, c.element, c.source, inverse), expected.degrees);
  }
}

void CrossCheckRandomPaths(Program program, std::int32_t extent, int count, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<std::int32_t> coordinate(0, extent);
  auto point = [&] { return TPoint{coordinate(generator), coordinate(generator)}; };
  int mismatches = 0;
  for (int i = 0; i < count; ++i) {
    const TPoint s = point(), e = point(), t = point();
    const std::int64_t expected =
        exact::PathPhase(s, e, t, ExactInverseWavelength(program)).degrees;
    if (core::PathPhase(s, e, t, InverseWavelength(program)) != expected && ++mismatches <= 5) {
      ADD_FAILURE() << "(" << s.X << "," << s.Y << ") (" << e.X << "," << e.Y << ") (" << t.X << ","
                    << t.Y << ") expected " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Window paths, and paths up to the 32-bit square-sum limit (2 * 32767^2).
TEST(PathPhase, MatchesTheIntegerModelOnRandomPaths) {
  for (Program program : {Program::Brisel, Program::Quarnet}) {
    SCOPED_TRACE(program == Program::Brisel ? "brisel" : "quarnet");
    CrossCheckRandomPaths(program, 1000, 4000, 11);
    CrossCheckRandomPaths(program, 32767, 1000, 12);
  }
}

// Fresh paths on every run (BQ_SEED repeats a run): cases nobody tuned to.
TEST(PathPhase, MatchesTheIntegerModelOnFreshRandomPaths) {
  const char* fixed = std::getenv("BQ_SEED");
  const auto seed =
      fixed != nullptr
          ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10))
          : static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
  SCOPED_TRACE("BQ_SEED=" + std::to_string(seed));
  for (Program program : {Program::Brisel, Program::Quarnet}) {
    SCOPED_TRACE(program == Program::Brisel ? "brisel" : "quarnet");
    CrossCheckRandomPaths(program, 1000, 4000, seed);
    CrossCheckRandomPaths(program, 32767, 1000, seed + 1);
  }
}

struct PointerCase {
  std::int32_t length, angle;
  TPoint end;  // from (100, 100)
};

TEST(PointerEnd, KnownValues) {
  const PointerCase cases[] = {
      {50, 0, {150, 100}},       {50, 90, {100, 50}},   {50, 180, {50, 100}},
      {50, 270, {100, 150}},     {50, -90, {100, 150}}, {50, 360, {150, 100}},
      {50, 45, {135, 65}},       {50, 30, {143, 75}},   {50, 60, {125, 57}},
      {16, 45, {111, 89}},       {6, 30, {105, 97}},    {6, -1, {106, 100}},
      {16, 370, {116, 97}},      {16, 10, {116, 97}},   {16, 280, {103, 116}},
      {16, 1000000, {103, 116}},
  };
  for (const PointerCase& c : cases) {
    EXPECT_EQ(core::PointerEnd({100, 100}, c.length, c.angle), c.end)
        << "length " << c.length << " angle " << c.angle;
  }
}

TPoint Step(std::int32_t length, std::int32_t angle) {
  return core::PointerEnd({0, 0}, length, angle);
}

std::int32_t Mod360(std::int32_t angle) {
  return ((angle % 360) + 360) % 360;
}

// For the pointer lengths in use, length * cos and length * sin of a whole
// degree stay at least 0.0009 away from a half, so a double evaluation is a
// safe reference. The step must not depend on the start, nor on the turn the
// angle is in (a cache of steps per angle mod 360 must give the same ends).
TEST(PointerEnd, StepDependsOnlyOnLengthAndAngleModulo360) {
  const double degree = std::acos(-1.0) / 180;
  for (std::int32_t length : {50, 16, 6}) {
    for (std::int32_t angle = -720; angle <= 720; ++angle) {
      const double x = length * std::cos(Mod360(angle) * degree);
      const double y = length * std::sin(Mod360(angle) * degree);
      ASSERT_GT(std::fabs(std::fabs(x - std::trunc(x)) - 0.5), 0.0009);
      ASSERT_GT(std::fabs(std::fabs(y - std::trunc(y)) - 0.5), 0.0009);
      const TPoint expected{static_cast<std::int32_t>(std::lround(x)),
                            -static_cast<std::int32_t>(std::lround(y))};
      const TPoint step = Step(length, angle);
      ASSERT_EQ(step, expected) << "length " << length << " angle " << angle;
      ASSERT_EQ(step, Step(length, Mod360(angle))) << "length " << length << " angle " << angle;
      const TPoint end = core::PointerEnd({-3000, 7000}, length, angle);
      ASSERT_EQ((TPoint{end.X + 3000, end.Y - 7000}), step) << "angle " << angle;
    }
  }
}

// Up to |angle| = 2^30 - 1, twice the angle still fits 32 bits: the long
// turn must not shift the direction.
TEST(PointerEnd, HugeAnglesPointLikeTheirResidue) {
  constexpr std::int32_t Limit = (1 << 30) - 1;
  std::vector<std::int32_t> angles{Limit, -Limit, Limit - 1, 1 << 29, 1000000, -1000000};
  std::mt19937 generator(30);
  std::uniform_int_distribution<std::int32_t> any(-Limit, Limit);
  for (int i = 0; i < 500; ++i) angles.push_back(any(generator));
  for (std::int32_t length : {50, 16, 6}) {
    for (std::int32_t angle : angles)
      ASSERT_EQ(Step(length, angle), Step(length, Mod360(angle))) << "angle " << angle;
  }
}

// Beyond the 32-bit square sums and angles no caller passes; the results
// must still be sound and free of overflow.
TEST(FarOffPoints, DistanceStaysExact) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  const std::pair<TPoint, TPoint> cases[] = {
      {{-2000000000, -2000000000}, {2000000000, 2000000000}},
      {{Min, Min}, {Max, Max}},
      {{Max, Min}, {Min, Max}},
      {{Min, 0}, {Max, 5}},
  };
  for (const auto& [a, b] : cases) {
    // Each square is below 2^64 and the two add exactly, as in the model.
    EXPECT_EQ(core::Distance(a, b), FromBinary(exact::Distance(a, b)));
    EXPECT_EQ(core::Distance(a, b), core::Distance(b, a));
  }
}

TEST(FarOffPoints, PhaseSaturatesAndPointerEndsClampToTheIntegerRange) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  const TPoint farA{-2000000000, -2000000000}, farB{2000000000, 2000000000};
  EXPECT_EQ(core::PathPhase(farA, farB, farA, core::BriselInverseWavelength), Max);
  EXPECT_EQ(core::PathPhase(farA, farB, farA, core::QuarnetInverseWavelength), Max);
  EXPECT_EQ(core::PathPhase(farA, {0, 0}, {Min, Max}, core::BriselInverseWavelength), Max);

  struct Case {
    TPoint start;
    std::int32_t angle;
    TPoint end;
  };
  const Case cases[] = {
      {{Max - 10, 5}, 0, {Max, 5}},         {{Min + 10, 5}, 180, {Min, 5}},
      {{5, Min + 10}, 90, {5, Min}},        {{Min + 10, Max - 10}, 225, {Min, Max}},
      {{0, 0}, Max, Step(50, Mod360(Max))},  // |angle| >= 2^30: 2 * angle needs 64 bits
      {{0, 0}, Min, Step(50, Mod360(Min))}, {{0, 0}, 1 << 30, Step(50, Mod360(1 << 30))},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::PointerEnd(c.start, 50, c.angle), c.end) << "angle " << c.angle;
}

}  // namespace
