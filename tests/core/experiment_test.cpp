// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The grating, the wavelength and the pointer length of other arrangements,
// against values computed here by other means: positions by hand, 1/lambda
// by integer long division, phases by the integer reference model and
// maxima by plain geometry.
#include "core/experiment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/chain.h"
#include "core/phasor.h"
#include "core/pointer_steps.h"
#include "core/scene.h"
#include "tests/support/exact_phase.h"
#include "tests/support/extended_values.h"

namespace core {
namespace {

using testvalues::FromBinary;

// The binary fraction with a 64-bit significand nearest to 10 / tenths, by
// long division on integers: 10 * 2^k / tenths with k chosen so that the
// quotient has 64 bits, rounded by the remainder (no ties: 10 / tenths is
// either a short binary fraction or one that never ends).
exact::Binary NearestInverse(std::uint32_t tenths) {
  int k = 0;
  while ((U128{10} << k) / tenths < (U128{1} << 63)) ++k;
  const U128 numerator = U128{10} << k;
  U128 quotient = numerator / tenths;
  const U128 remainder = numerator % tenths;
  if (2 * remainder > tenths || (2 * remainder == tenths && (quotient & 1) != 0)) ++quotient;
  if (quotient >> 64 != 0) return {quotient >> 1, 1 - k};
  return {quotient, -k};
}

TEST(Wavelength, InverseIsTheNearestExtendedValueForEveryTenth) {
  for (std::int32_t tenths = 1; tenths <= 400; ++tenths)
    ASSERT_EQ(InverseWavelengthOf(tenths), FromBinary(NearestInverse(tenths))) << tenths;
}

TEST(Wavelength, TheProgramsOwnWavelengthsGiveTheirConstantsBitForBit) {
  EXPECT_EQ(InverseWavelengthOf(20), BriselInverseWavelength);
  EXPECT_EQ(InverseWavelengthOf(30), QuarnetInverseWavelength);
  EXPECT_EQ(InverseWavelengthOf(20), ExtendedFromBits(0x3FFE, 0x8000000000000000ULL));
  EXPECT_EQ(InverseWavelengthOf(30), ExtendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAAABULL));
  for (const TProgramDescription* program : {&BriselProgram, &QuarnetProgram}) {
    EXPECT_EQ(InverseWavelengthOf(program->WavelengthTenths), program->InverseWavelength);
    const TProgramDescription own = DescriptionFor(*program, DefaultExperiment(*program));
    EXPECT_EQ(own.InverseWavelength, program->InverseWavelength);
    EXPECT_EQ(own.TargetLength, program->TargetLength);
    EXPECT_EQ(own.Spacing, program->Spacing);
    EXPECT_EQ(own.RowCount, program->RowCount);
    EXPECT_EQ(own.ColCount, program->ColCount);
  }
}

TEST(Wavelength, QuotientsRoundOnceToNearest) {
  // Cases whose rounding decides the last bit, worked out by hand.
  const Extended one = 1, three = 3, seven = 7;
  EXPECT_EQ(one / three, OneThird);
  EXPECT_EQ(-one / three, -OneThird);
  EXPECT_EQ(Extended{6} / three, Extended{2});
  // 1/7 = 0.001001001...b: significand 0x9249...249 and the dropped bits
  // 001... round down.
  EXPECT_EQ(one / seven, ExtendedFromBits(0x3FFC, 0x9249249249249249ULL));
  EXPECT_EQ(Extended{0} / seven, Extended{0});
}

struct TLengthCase {
  const TProgramDescription* Program;
  std::int32_t Rows, Cols;
  std::int32_t Length;
};

TEST(PointerLength, KeepsTheLongestResultantUpToTheLargestLength) {
  const TLengthCase cases[] = {
      {&BriselProgram, 15, 0, 16},   {&BriselProgram, 30, 0, 8},   {&BriselProgram, 16, 0, 15},
      {&BriselProgram, 5, 0, 48},    {&BriselProgram, 4, 0, 60},   {&BriselProgram, 2, 0, 60},
      {&BriselProgram, 1, 0, 60},    {&QuarnetProgram, 15, 15, 6}, {&QuarnetProgram, 15, 14, 6},
      {&QuarnetProgram, 10, 10, 14}, {&QuarnetProgram, 5, 5, 54},  {&QuarnetProgram, 1, 15, 60},
      {&QuarnetProgram, 2, 2, 60},
  };
  for (const TLengthCase& c : cases) {
    TExperiment experiment = DefaultExperiment(*c.Program);
    experiment.RowCount = c.Rows;
    experiment.ColCount = c.Cols;
    EXPECT_EQ(TargetLengthFor(*c.Program, experiment), c.Length)
        << c.Program->Name << " " << c.Rows << " x " << c.Cols;
  }
}

TEST(ExperimentLimits, EachFieldIsNamedWhenItLeavesItsRange) {
  struct TCase {
    const TProgramDescription* Program;
    TExperiment Experiment;
    TExperimentField Field;
  };
  const TCase cases[] = {
      {&BriselProgram, {1, 0, 2, 10}, TExperimentField::None},
      {&BriselProgram, {30, 0, 40, 200}, TExperimentField::None},
      {&BriselProgram, {0, 0, 5, 20}, TExperimentField::Rows},
      {&BriselProgram, {31, 0, 5, 20}, TExperimentField::Rows},
      {&BriselProgram, {15, 1, 5, 20}, TExperimentField::Cols},
      {&BriselProgram, {15, 0, 1, 20}, TExperimentField::Spacing},
      {&BriselProgram, {15, 0, 41, 20}, TExperimentField::Spacing},
      {&BriselProgram, {15, 0, 5, 9}, TExperimentField::Wavelength},
      {&BriselProgram, {15, 0, 5, 201}, TExperimentField::Wavelength},
      {&QuarnetProgram, {1, 1, 2, 10}, TExperimentField::None},
      {&QuarnetProgram, {15, 15, 40, 200}, TExperimentField::None},
      {&QuarnetProgram, {16, 15, 8, 30}, TExperimentField::Rows},
      {&QuarnetProgram, {15, 0, 8, 30}, TExperimentField::Cols},
      {&QuarnetProgram, {15, 16, 8, 30}, TExperimentField::Cols},
      {&QuarnetProgram, {0, 0, 0, 0}, TExperimentField::Rows},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FirstFieldOutOfRange(*c.Program, c.Experiment), c.Field)
        << c.Program->Name << " " << c.Experiment.RowCount << " " << c.Experiment.ColCount << " "
        << c.Experiment.Spacing << " " << c.Experiment.WavelengthTenths;
}

// A reset scene of 800 x 540 with the experiment: Brisel's grating centre
// at (760, 180), Quarnet's at (760, 270).
TScene SceneWith(const TProgramDescription& program, const TExperiment& experiment) {
  TScene scene(program);
  scene.Experiment = experiment;
  ResetScene(scene, 800, 540);
  return scene;
}

std::vector<TPoint> ChainElements(const TScene& scene) {
  std::vector<TPoint> elements;
  ForEachChainElement(scene.Model, scene.Gitter, [&](TPoint p) { elements.push_back(p); });
  return elements;
}

TEST(GratingLayout, ColumnsAreCentredOnTheAxisForOddAndEvenCounts) {
  struct TCase {
    std::int32_t Count, Spacing;
    std::vector<std::int32_t> Ys;  // element 1 first
  };
  const TCase cases[] = {
      {1, 5, {180}},
      {2, 10, {185, 175}},  // the axis between the slits
      {2, 5, {182, 177}},   // odd spacing: the half pixel dropped
      {3, 7, {187, 180, 173}},
      {4, 6, {189, 183, 177, 171}},
      {15, 5, {215, 210, 205, 200, 195, 190, 185, 180, 175, 170, 165, 160, 155, 150, 145}},
  };
  for (const TCase& c : cases) {
    const TScene scene = SceneWith(BriselProgram, {c.Count, 0, c.Spacing, 20});
    std::vector<TPoint> expected;
    for (const std::int32_t y : c.Ys) expected.push_back({760, y});
    EXPECT_EQ(ChainElements(scene), expected) << c.Count << " at " << c.Spacing;
  }
  const TScene thirty = SceneWith(BriselProgram, {30, 0, 2, 20});
  const std::vector<TPoint> elements = ChainElements(thirty);
  ASSERT_EQ(elements.size(), 30u);
  EXPECT_EQ(elements.front(), (TPoint{760, 209}));
  EXPECT_EQ(elements.back(), (TPoint{760, 151}));
}

TEST(GratingLayout, LatticeRowsAndColumnsAreCentredEachByItsOwnCount) {
  // 2 rows and 3 columns 8 apart: rows at y 274 and 266, columns at x 768,
  // 760 and 752 (column 1 rightmost); the chain runs column by column.
  const TScene scene = SceneWith(QuarnetProgram, {2, 3, 8, 30});
  const std::vector<TPoint> expected{{768, 274}, {768, 266}, {760, 274},
                                     {760, 266}, {752, 274}, {752, 266}};
  EXPECT_EQ(ChainElements(scene), expected);
  const TScene line = SceneWith(QuarnetProgram, {1, 15, 8, 30});
  const std::vector<TPoint> row = ChainElements(line);
  ASSERT_EQ(row.size(), 15u);
  EXPECT_EQ(row.front(), (TPoint{816, 270}));
  EXPECT_EQ(row.back(), (TPoint{704, 270}));
  const TScene own = SceneWith(QuarnetProgram, DefaultExperiment(QuarnetProgram));
  EXPECT_EQ(ElementPosition(own.Gitter, 1, 1), (TPoint{816, 326}));
  EXPECT_EQ(ElementPosition(own.Gitter, 15, 1), (TPoint{816, 214}));
  EXPECT_EQ(ElementPosition(own.Gitter, 1, 15), (TPoint{704, 326}));
}

TEST(ChainPhases, FollowTheWavelengthAndTheLayoutAsTheReferenceModelComputesThem) {
  struct TCase {
    const TProgramDescription* Program;
    TExperiment Experiment;
    TPoint Source, Target;
  };
  const TCase cases[] = {
      {&BriselProgram, {2, 0, 10, 25}, {100, 180}, {400, 90}},
      {&BriselProgram, {5, 0, 7, 55}, {120, 283}, {450, 100}},
      {&BriselProgram, {30, 0, 2, 13}, {60, 500}, {700, 20}},
      {&BriselProgram, {15, 0, 5, 20}, {120, 283}, {560, 420}},
      {&QuarnetProgram, {2, 2, 12, 37}, {100, 100}, {300, 440}},
      {&QuarnetProgram, {1, 15, 8, 30}, {200, 270}, {500, 60}},
      {&QuarnetProgram, {15, 15, 2, 200}, {10, 10}, {790, 530}},
  };
  for (const TCase& c : cases) {
    TScene scene = SceneWith(*c.Program, c.Experiment);
    const exact::Binary inverse =
        NearestInverse(static_cast<std::uint32_t>(c.Experiment.WavelengthTenths));
    std::vector<std::int32_t> expected;
    for (const TPoint element : ChainElements(scene))
      expected.push_back(static_cast<std::int32_t>(
          exact::PathPhase(c.Source, element, c.Target, inverse).degrees));
    EXPECT_EQ(ComputeChainPhases(scene.Model, scene.Gitter, c.Source, c.Target), expected)
        << c.Program->Name << " " << c.Experiment.RowCount << " x " << c.Experiment.ColCount;
    EXPECT_EQ(scene.ChainPhases.Phases(scene.Model, scene.Gitter, c.Source, c.Target), expected);
  }
}

TEST(ChainPhases, AnotherWavelengthIsNotAnsweredFromTheCache) {
  TScene scene = SceneWith(BriselProgram, DefaultExperiment(BriselProgram));
  const TPoint source{120, 283}, target{450, 100};
  const std::vector<std::int32_t> before =
      scene.ChainPhases.Phases(scene.Model, scene.Gitter, source, target);
  ApplyExperiment(scene, {15, 0, 5, 35});
  const std::vector<std::int32_t> after =
      scene.ChainPhases.Phases(scene.Model, scene.Gitter, source, target);
  EXPECT_NE(before, after);
  EXPECT_EQ(after, ComputeChainPhases(scene.Model, scene.Gitter, source, target));
}

// The double slit: a source on the axis sends equal phases to both slits; on
// a line of targets the chain is straight at the centre (zeroth order), folds
// back where the paths to the slits differ by half a wavelength and is
// straight again where they differ by one (first order).
TEST(ChainPhases, DoubleSlitHasItsFirstMaximumWherePathsDifferByOneWavelength) {
  const std::int32_t spacing = 20, tenths = 45;
  const double lambda = tenths / 10.0;
  TScene scene = SceneWith(BriselProgram, {2, 0, spacing, tenths});
  const std::vector<TPoint> slits = ChainElements(scene);
  ASSERT_EQ(slits, (std::vector<TPoint>{{760, 190}, {760, 170}}));
  const TPoint source{100, 180};
  const auto pathDifference = [&](std::int32_t y) {
    const TPoint t{300, y};
    const auto d = [](TPoint a, TPoint b) {
      return std::hypot(double(a.X - b.X), double(a.Y - b.Y));
    };
    return (d(source, slits[0]) + d(slits[0], t)) - (d(source, slits[1]) + d(slits[1], t));
  };
  // Walk up from the axis to the places where the difference is nearest to
  // lambda / 2 and to lambda.
  std::int32_t half = 180, whole = 180;
  for (std::int32_t y = 180; y >= -400; --y) {
    if (std::abs(pathDifference(y) - lambda / 2) < std::abs(pathDifference(half) - lambda / 2))
      half = y;
    if (std::abs(pathDifference(y) - lambda) < std::abs(pathDifference(whole) - lambda)) whole = y;
  }
  ASSERT_LT(whole, half);
  ASSERT_LT(half, 180);
  const auto phaseGap = [&](std::int32_t y) {
    const std::vector<std::int32_t> phases =
        ComputeChainPhases(scene.Model, scene.Gitter, source, {300, y});
    return phases[0] - phases[1];
  };
  // Whole degrees: each phase rounds by up to half a degree, and the pixel
  // grid misses the exact place by |difference - target| wavelengths.
  const auto allowed = [&](double target, std::int32_t y) {
    return 1.0 + 360.0 * std::abs(pathDifference(y) - target) / lambda;
  };
  EXPECT_LE(std::abs(phaseGap(180)), 1);
  EXPECT_LE(std::abs(phaseGap(half) - 180), allowed(lambda / 2, half)) << half;
  EXPECT_LE(std::abs(phaseGap(whole) - 360), allowed(lambda, whole)) << whole;
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// Every table a chain length gets gives PointerEnd's step for any angle,
// whole turns added or not; a length without one is drawn by PointerEnd.
TEST(PointerLength, TablesForOtherLengthsGivePointerEndsStepsAtEveryTurn) {
  std::vector<std::int32_t> withTable;
  for (std::int32_t length = 1; length <= MaxTargetLength; ++length) {
    const TPointerSteps* steps = TPointerSteps::For(length);
    if (steps == nullptr) continue;
    withTable.push_back(length);
    for (std::int64_t angle = -2000000000; angle <= 2000000000; angle += 999999937)
      for (std::int32_t degree = 0; degree < 360; ++degree) {
        const auto a = static_cast<std::int32_t>(angle + degree);
        ASSERT_EQ(steps->Advance({100, 100}, a), PointerEnd({100, 100}, length, a))
            << length << " at " << a;
      }
  }
  // Even lengths have tables (Brisel's 30 elements: 8 px; Quarnet's 10 x 10:
  // 14 px; the largest length); odd ones meet a half at 30 and 60 degrees.
  for (const std::int32_t length : {2, 8, 14, 60})
    EXPECT_NE(TPointerSteps::For(length), nullptr) << length;
  for (const std::int32_t length : {1, 9, 15, 59})
    EXPECT_EQ(TPointerSteps::For(length), nullptr) << length;
  EXPECT_EQ(TPointerSteps::For(0), nullptr);
  EXPECT_EQ(TPointerSteps::For(MaxTargetLength + 1), nullptr);
  std::string lengths;
  for (const std::int32_t length : withTable) lengths += std::to_string(length) + " ";
  RecordProperty("LengthsWithTable", lengths);
}

}  // namespace
}  // namespace core
