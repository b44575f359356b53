// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/chain_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/chain.h"
#include "core/mouse.h"
#include "core/screen_curve.h"
#include "tests/support/plane_reference.h"

namespace {

using core::TButton;
using core::TPoint;

// Checks the table of a target's chain against values found by other routes: the screen curve, the
// whole-degree phases and a reference geometry in long double. The first two tests build their
// scene through the mouse functions, so the table is asked about positions as editing leaves them,
// and they run for both programs. The last one shortens the grating by hand to reach the two
// smallest chains.
constexpr std::int32_t Width = 819, Height = 541;

// A scene edited as a user edits it: source by a left click, targets by
// right clicks, then some of them dragged to new places.
struct TEditedScene {
  explicit TEditedScene(const core::TProgramDescription& program)
      : Scene(program), Canvas(Width, Height) {
    // The scene is laid out for the same 819 x 541 pixels that the canvas has, before any click is
    // sent.
    core::ResetScene(Scene, Width, Height);
  }
  // The move comes first so that Hover belongs to this point when the press, which also takes it,
  // is handled.
  void Click(TButton button, TPoint p) {
    core::MouseMove(Scene, Canvas, Hover, p.X, p.Y);
    core::MouseDown(Scene, Canvas, Hover, button, p.X, p.Y);
    core::MouseUp(Scene, Canvas, p.X, p.Y);
  }
  // `from` has to lie on a target, since a left press on free ground sets the source. The way
  // passes through a midpoint in whole pixels: from (70, 30) to (655, 201) it is (362, 115).
  void Drag(TPoint from, TPoint to) {
    core::MouseMove(Scene, Canvas, Hover, from.X, from.Y);
    core::MouseDown(Scene, Canvas, Hover, TButton::Left, from.X, from.Y);
    core::MouseMove(Scene, Canvas, Hover, (from.X + to.X) / 2, (from.Y + to.Y) / 2);
    core::MouseMove(Scene, Canvas, Hover, to.X, to.Y);
    core::MouseUp(Scene, Canvas, to.X, to.Y);
  }
  // Positions come in slot order, not in the order of editing, and free slots are passed over.
  // Slot 0 is skipped because it holds the source.
  std::vector<TPoint> Targets() const {
    std::vector<TPoint> targets;
    for (std::int32_t i = 1; i < core::SlotCount; ++i)
      if (Scene.ZeigerTable[static_cast<std::size_t>(i)].Kind == core::TZeigerKind::Target)
        targets.push_back(Scene.ZeigerTable[static_cast<std::size_t>(i)].Position);
    return targets;
  }

  core::TScene Scene;
  platform::TCanvas Canvas;
  // Carried from one mouse call to the next, so it has to live as long as the scene.
  core::THover Hover;
};

TEditedScene TenTargetsAfterDrags(const core::TProgramDescription& program) {
  TEditedScene edit(program);
  edit.Click(TButton::Left, {160, 230});
  // Counts the targets rather than the clicks, so a click that sets none is followed by another.
  // The places spread over the canvas: i = 2 gives (192, 304), and i = 5 gives (375, 30 + 685 %
  // 480) = (375, 235).
  for (std::int32_t i = 0; edit.Targets().size() < 10; ++i)
    edit.Click(TButton::Right, {70 + 61 * i, 30 + (i * 137) % 480});
  // The starting points are the places clicked for i = 0, 2 and 5; a change to the formula above
  // has to be carried over to them.
  edit.Drag({70, 30}, {655, 201});
  edit.Drag({192, 304}, {720, 90});
  edit.Drag({375, 235}, {402, 517});
  return edit;
}

// The screen through a target and the target's own chain tell the same
// intensity there, up to the chain's rounding of each phase to a degree.
TEST(ChainTable, ShareAgreesWithTheScreenCurveAtTenDraggedTargets) {
  for (const core::TProgramDescription* program : {&core::BriselProgram, &core::QuarnetProgram}) {
    const TEditedScene edit = TenTargetsAfterDrags(*program);
    const std::vector<TPoint> targets = edit.Targets();
    ASSERT_EQ(targets.size(), 10u);
    for (TPoint dropped :
         {TPoint{655, 201}, TPoint{720, 90}, TPoint{402, 517}})  // the drags took place
      EXPECT_NE(std::find(targets.begin(), targets.end(), dropped), targets.end()) << program->Name;
    const TPoint source = edit.Scene.ZeigerTable[0].Position;
    double worst = 0;
    for (TPoint target : targets) {
      const core::TChainTable table = core::ChainTable(*program, edit.Scene.Gitter, source, target);
      // One value for each pixel row of the column at target.X. Indexing it by target.Y needs a
      // target inside the height; the lowest one here is at 517.
      const std::vector<double> curve =
          core::ScreenCurve(*program, edit.Scene.Gitter, source, target.X, Height);
      const double difference = std::fabs(curve[static_cast<std::size_t>(target.Y)] - table.Share);
      EXPECT_LE(difference, 0.01) << program->Name << " at " << target.X << ", " << target.Y;
      worst = std::max(worst, difference);
    }
    // Only recorded in the test report, to show how much of the tolerance is used up; it decides
    // nothing.
    RecordProperty(std::string(program->Name) + "WorstDifference", std::to_string(worst));
  }
}

// Each row is the pointer the tick draws: its element in chain order, the
// tick's own whole-degree phase reduced to 0..359, the path in wavelengths.
TEST(ChainTable, RowsFollowTheChainThatTheTickDraws) {
  for (const core::TProgramDescription* program : {&core::BriselProgram, &core::QuarnetProgram}) {
    const TEditedScene edit = TenTargetsAfterDrags(*program);
    const TPoint source = edit.Scene.ZeigerTable[0].Position;
    const TPoint target = edit.Targets()[3];
    const core::TChainTable table = core::ChainTable(*program, edit.Scene.Gitter, source, target);
    const std::vector<std::int32_t> phases =
        core::ComputeChainPhases(*program, edit.Scene.Gitter, source, target);
    const auto elements = testsupport::ReferenceElements(*program, edit.Scene.Gitter);
    ASSERT_EQ(table.Rows.size(), phases.size());
    ASSERT_EQ(table.Rows.size(), elements.size());
    const testsupport::TReferencePoint s{1.0L * source.X, 1.0L * source.Y};
    const testsupport::TReferencePoint t{1.0L * target.X, 1.0L * target.Y};
    for (std::size_t k = 0; k < phases.size(); ++k) {
      const core::TChainRow& row = table.Rows[k];
      // The remainder in C++ keeps the sign, hence the second step: -30 stays -30, becomes 330
      // after adding 360, and 725 ends at 5.
      EXPECT_EQ(row.PhaseModulo360, ((phases[k] % 360) + 360) % 360);
      const long double wavelengths = testsupport::ReferencePath(s, elements[k], t) /
                                      testsupport::ReferenceWavelength(*program);
      // The path is held to the reference first, then the phase to the path. std::remainder
      // measures that gap around the circle, so 359.7 degrees against a phase of 0 counts as -0.3
      // and not as almost a full turn.
      EXPECT_NEAR(row.PathWavelengths, static_cast<double>(wavelengths), 1e-9);
      // The phase is the path's, to the degree.
      EXPECT_NEAR(std::remainder(row.PathWavelengths * 360.0 - row.PhaseModulo360, 360.0), 0.0,
                  0.5);
    }
    if (program->IsLattice) {  // column by column, row 1 first
      // With 15 rows the index is (column - 1) * 15 + (row - 1): 15 is row 1 of column 2, and 224
      // is the last of the 225 elements.
      EXPECT_EQ((std::pair{table.Rows[0].Row, table.Rows[0].Column}), (std::pair{1, 1}));
      EXPECT_EQ((std::pair{table.Rows[1].Row, table.Rows[1].Column}), (std::pair{2, 1}));
      EXPECT_EQ((std::pair{table.Rows[15].Row, table.Rows[15].Column}), (std::pair{1, 2}));
      EXPECT_EQ((std::pair{table.Rows[224].Row, table.Rows[224].Column}), (std::pair{15, 15}));
      EXPECT_EQ(table.Rows[0].Element, 0);
    } else {
      // A single column numbers its elements from 1 and leaves Row at 0; the lattice does the
      // reverse and leaves Element at 0.
      for (std::size_t k = 0; k < table.Rows.size(); ++k) {
        EXPECT_EQ(table.Rows[k].Element, static_cast<std::int32_t>(k) + 1);
        EXPECT_EQ(table.Rows[k].Row, 0);
      }
    }
  }
}

TEST(ChainTable, ShareOfAClosedAndOfAStraightChain) {
  core::TScene scene(core::BriselProgram);
  core::ResetScene(scene, Width, Height);
  // A copy, so the row count can be changed without touching the scene's own grating.
  core::TGitter g = scene.Gitter;
  g.RowCount = 1;  // one pointer: a straight chain, share 1
  EXPECT_DOUBLE_EQ(core::ChainTable(core::BriselProgram, g, {10, 20}, {300, 40}).Share, 1.0);
  // With no pointers the share would be 0 / 0; the table has to answer with exactly 0 and no rows.
  g.RowCount = 0;
  const core::TChainTable none = core::ChainTable(core::BriselProgram, g, {10, 20}, {300, 40});
  EXPECT_TRUE(none.Rows.empty());
  EXPECT_EQ(none.Share, 0.0);
}

}  // namespace
