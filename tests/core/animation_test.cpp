// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/animation.h"

#include <gtest/gtest.h>

#include <random>

#include "core/phasor.h"
#include "core/pointer_steps.h"
#include "tests/support/coloured_pixels.h"

namespace core {
namespace {

using testsupport::CountColoured;
using testsupport::IsColoured;
using testsupport::SamePixels;

using platform::clGreen;
using platform::clRed;
using platform::clWhite;
using platform::TCanvas;

// Draws scenes on canvases in memory and judges the animation by the pixels and slot values it
// leaves. Most tests reset a scene, fill its slots, run Tick or DrawAllZeiger and then look for
// leftovers, for missing parts or for differences from a second scene. The random generators have
// fixed seeds, so a failing round comes back in the next run. All tests but the last run once for
// each program; that one compares the quick pointer step with PointerEnd.
constexpr int Width = 800, Height = 540;

// A reset scene with a source (unless told otherwise) and `targets` targets at
// random places, some of them far off the drawing area.
TScene RandomScene(const TProgramDescription& program, std::mt19937& random, int targets,
                   bool withSource = true) {
  TScene scene(program);
  ResetScene(scene, Width, Height);
  // Both ends are inclusive: x runs from -50 to 850 and y from -50 to 590. The braces below draw x
  // before y, which keeps the sequence of places repeatable.
  std::uniform_int_distribution<int> x(-50, Width + 50), y(-50, Height + 50);
  if (withSource) InitZeiger(scene.ZeigerTable[0], {x(random), y(random)}, TZeigerKind::Source);
  // Slot 0 is left to the source even when there is none, so targets fill slots 1 to `targets`.
  for (int i = 1; i <= targets; ++i)
    InitZeiger(scene.ZeigerTable[i], {x(random), y(random)}, TZeigerKind::Target);
  return scene;
}

class AnimationTest : public ::testing::TestWithParam<const TProgramDescription*> {};

TEST_P(AnimationTest, EraseOnlyLeavesNoColourAndIsIdempotent) {
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    // Rounds 0 to 10 have that many targets and round 11 has none again; rounds 3, 7 and 11 go
    // without a source. Round 3 thus covers targets without a source, round 11 a scene with no
    // slot filled.
    TScene scene = RandomScene(*GetParam(), random, round % 11, round % 4 != 3);
    scene.PhaseCount = std::uniform_int_distribution<int>(0, 100000)(random);
    TCanvas canvas(Width, Height);
    for (int tick = 0; tick < 3; ++tick) Tick(scene, canvas);
    DrawAllZeiger(scene, canvas, false);
    EXPECT_EQ(CountColoured(canvas), 0) << "round " << round;
    // The snapshot is taken after the first erase, so the second one may not change a single
    // pixel.
    const TCanvas once = canvas;
    DrawAllZeiger(scene, canvas, false);
    EXPECT_TRUE(SamePixels(once, canvas)) << "round " << round;
  }
}

// Every coloured pixel after a tick belongs to the new drawing of some slot:
// each slot is drawn alone on a blank canvas to see where its drawing lies.
TEST_P(AnimationTest, AfterATickEveryColouredPixelIsOnItsSlotsNewDrawing) {
  std::mt19937 random(11);
  for (int round = 0; round < 6; ++round) {
    TScene scene = RandomScene(*GetParam(), random, 1 + round % 10);
    TCanvas canvas(Width, Height);
    // Several ticks, so that remains of an earlier pointer position would have had time to gather.
    for (int tick = 0; tick < 4; ++tick) Tick(scene, canvas);

    TCanvas alone(Width, Height);
    // Each slot is drawn from a copy, in table order, so whatever the drawing writes into the slot
    // is dropped again.
    for (TZeiger slot : scene.ZeigerTable) DrawZeiger(scene, slot, alone, true);
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width; ++x) {
        if (!IsColoured(canvas.Pixel(x, y))) continue;
        // The colour has to agree too, not just the place. The check goes one way: a pixel missing
        // from the canvas is not noticed here.
        ASSERT_EQ(alone.Pixel(x, y), canvas.Pixel(x, y)) << x << "," << y << " round " << round;
      }
    }
  }
}

TEST_P(AnimationTest, LastAngleFollowsPhaseCountOnlyForShownSlots) {
  std::mt19937 random(3);
  TScene scene = RandomScene(*GetParam(), random, 4);
  scene.ZeigerTable[7].LastAngle = 1234;  // free slot
  TCanvas canvas(Width, Height);
  for (int step = 0; step < 5; ++step) {
    // Odd steps tick, even steps raise the count by hand and only erase; both ways have to bring
    // LastAngle up to date. After the five steps the count is 3 * 17 + 2 = 53.
    if (step % 2) {
      Tick(scene, canvas);
    } else {
      scene.PhaseCount += 17;
      DrawAllZeiger(scene, canvas, false);
    }
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(scene.ZeigerTable[i].LastAngle, scene.PhaseCount);
    EXPECT_EQ(scene.ZeigerTable[7].LastAngle, 1234);
  }
}

TEST_P(AnimationTest, CachedPhasesDrawTheSamePictureAsFreshOnes) {
  std::mt19937 random(5);
  TScene cached = RandomScene(*GetParam(), random, 10);
  // Copied after the slots are filled, so both scenes start from the same places and the same
  // count.
  TScene direct = cached;
  // The direct scene forgets its phases before every drawing: each one is
  // computed afresh from the positions of that moment.
  const auto forget = [&direct] { direct.ChainPhases = TChainPhaseCache{}; };
  TCanvas a(Width, Height), b(Width, Height);
  std::uniform_int_distribution<int> slot(0, 10), x(-30, Width + 30), y(-30, Height + 30);
  for (int step = 0; step < 60; ++step) {
    // The erase comes before the move because it works from the slot's present position;
    // afterwards the old drawing could no longer be found.
    if (step % 3 == 0) {  // an edit: erase, then move a slot, as the mouse does
      DrawAllZeiger(cached, a, false);
      forget();
      DrawAllZeiger(direct, b, false);
      const int i = slot(random);
      const TPoint p{x(random), y(random)};
      cached.ZeigerTable[i].Position = direct.ZeigerTable[i].Position = p;
    }
    if (step == 30) {  // a new grating
      // The canvases keep their 800 x 540 pixels; just the size given to the reset changes, to 807
      // x 531, so phases kept from the old grating would show as a difference.
      ResetScene(cached, Width + 7, Height - 9);
      ResetScene(direct, Width + 7, Height - 9);
      InitZeiger(cached.ZeigerTable[2], {300, 200}, TZeigerKind::Target);
      InitZeiger(direct.ZeigerTable[2], {300, 200}, TZeigerKind::Target);
    }
    Tick(cached, a);
    forget();
    Tick(direct, b);
    ASSERT_TRUE(SamePixels(a, b)) << "step " << step;
  }
}

TEST_P(AnimationTest, TickBeforeTheFirstResetDoesNothing) {
  TScene scene(*GetParam());
  TCanvas canvas(Width, Height);
  Tick(scene, canvas);
  DrawAllZeiger(scene, canvas, true);
  EXPECT_EQ(scene.PhaseCount, 0);
  // An empty dirty rectangle says more than unchanged pixels: nothing was even reported as drawn.
  EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty());
}

TEST_P(AnimationTest, FarOffTargetsAreClippedAndStillErased) {
  TScene scene(*GetParam());
  ResetScene(scene, Width, Height);
  // Source and first target lie 3,000,000,000 pixels apart in x, more than a 32-bit difference can
  // hold.
  InitZeiger(scene.ZeigerTable[0], {-1'000'000'000, 300}, TZeigerKind::Source);
  InitZeiger(scene.ZeigerTable[1], {2'000'000'000, -2'000'000'000}, TZeigerKind::Target);
  InitZeiger(scene.ZeigerTable[2], {400, 100}, TZeigerKind::Target);
  TCanvas canvas(Width, Height);
  for (int tick = 0; tick < 3; ++tick) Tick(scene, canvas);
  // Without this check the erase below could pass on a canvas that had stayed blank.
  EXPECT_GT(CountColoured(canvas), 0);
  DrawAllZeiger(scene, canvas, false);
  EXPECT_EQ(CountColoured(canvas), 0);
}

TEST_P(AnimationTest, FirstTickDrawsGratingSourcePointerAndChain) {
  TScene scene(*GetParam());
  ResetScene(scene, Width, Height);
  InitZeiger(scene.ZeigerTable[0], {200, 300}, TZeigerKind::Source);
  InitZeiger(scene.ZeigerTable[1], {400, 150}, TZeigerKind::Target);
  TCanvas canvas(Width, Height);
  Tick(scene, canvas);
  EXPECT_EQ(scene.PhaseCount, 1);
  // The pointer of 50 pixels rises by 50 * sin(1 degree) = 0.87, rounded to 1, over its whole
  // length. At x = 210, a fifth of the way, the line has risen by 0.2 and is still in row 300.
  EXPECT_EQ(canvas.Pixel(210, 300), clRed) << "source pointer at angle 1, towards (250, 299)";
  EXPECT_EQ(canvas.Pixel(100, 100), clWhite) << "free slots draw nothing";
  EXPECT_EQ(canvas.Pixel(398, 150), clGreen) << "target cross";

  // With no slot filled, whatever appears on this canvas is the grating and its axis.
  TScene empty(*GetParam());
  ResetScene(empty, Width, Height);
  TCanvas gratingOnly(Width, Height);
  Tick(empty, gratingOnly);
  EXPECT_EQ(gratingOnly.Pixel(empty.Gitter.X, empty.Gitter.Y - 3), platform::clBlack);
  EXPECT_EQ(gratingOnly.Pixel(0, empty.Gitter.Y), clWhite) << "the axis leaves out x = 0";
  int blackNearEdge = 0;  // dash-dot gaps are shorter than 10 pixels
  for (int x = 1; x <= 10; ++x)
    blackNearEdge += gratingOnly.Pixel(x, empty.Gitter.Y) == platform::clBlack;
  EXPECT_GT(blackNearEdge, 0) << "the axis reaches the left edge";
}

// The program's name becomes the end of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothPrograms, AnimationTest,
                         ::testing::Values(&BriselProgram, &QuarnetProgram),
                         [](const auto& info) { return std::string(info.param->Name); });

TEST(PointerSteps, TableGivesPointerEndForEveryAngle) {
  // Half of 7 is 3.5, so this length meets a rounding tie at 30 degrees, which the even lengths do
  // not. The angles cover four turns each way.
  for (const std::int32_t length : {6, 16, 50, 7}) {
    for (std::int32_t angle = -1440; angle <= 1440; ++angle)
      ASSERT_EQ(NextPointerEnd({100, 100}, length, angle), PointerEnd({100, 100}, length, angle))
          << length << "@" << angle;
  }
  std::mt19937 random(1);
  std::uniform_int_distribution<std::int32_t> angle(-(1 << 30) + 1, (1 << 30) - 1);
  for (int i = 0; i < 20000; ++i) {
    const std::int32_t a = angle(random);
    for (const std::int32_t length : {6, 16, 50})
      ASSERT_EQ(NextPointerEnd({-5, 7}, length, a), PointerEnd({-5, 7}, length, a)) << a;
  }
  // At 45 degrees the step is 35 pixels each way: 2,147,483,640 + 35 passes the largest 32-bit
  // value by 28, and y passes the smallest one likewise.
  const TPoint edge{2'147'483'640, -2'147'483'640};
  EXPECT_EQ(NextPointerEnd(edge, 50, 45), PointerEnd(edge, 50, 45)) << "saturates alike";
}

}  // namespace
}  // namespace core
