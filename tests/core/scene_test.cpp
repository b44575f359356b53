// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/scene.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// Gives a Brisel scene that has already been reset, 800 by 540 unless told otherwise. Its grating
// then stands at x = 800 - 800/20 = 760 and y = 540/3 = 180, and its slots are free at (100, 100);
// the search test starts from that state.
TScene ResetBrisel(std::int32_t width = 800, std::int32_t height = 540) {
  TScene scene(BriselProgram);
  ResetScene(scene, width, height);
  return scene;
}

TEST(SlotOperations, InitZeigerSetsAllThreeFields) {
  // Each field starts with a value other than the one expected, so a field left unset shows up.
  TZeiger slot{{5, 6}, 77, TZeigerKind::Target};
  InitZeiger(slot, {10, -20}, TZeigerKind::Free);
  EXPECT_EQ(slot.Position, (TPoint{10, -20}));
  EXPECT_EQ(slot.Kind, TZeigerKind::Free);
  EXPECT_EQ(slot.LastAngle, 0);
}

TEST(SlotOperations, OnlySourceAndTargetAreShown) {
  EXPECT_TRUE(IsShownKind(TZeiger{{}, 0, TZeigerKind::Source}));
  EXPECT_TRUE(IsShownKind(TZeiger{{}, 0, TZeigerKind::Target}));
  EXPECT_FALSE(IsShownKind(TZeiger{{}, 0, TZeigerKind::Free}));
}

TEST(SlotOperations, IsNearIsTheFiveByFiveSquare) {
  // Distance < 3 strictly: exactly dx^2 + dy^2 <= 8 for integer offsets.
  const TZeiger slot{{100, 100}, 0, TZeigerKind::Free};
  // The offsets run past the square on each side: (2, 2) gives 8 and is near, (3, 0) gives 9 and
  // is not.
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      EXPECT_EQ(IsNear(slot, 100 + dx, 100 + dy), dx * dx + dy * dy <= 8) << dx << "," << dy;
    }
  }
}

TEST(SlotOperations, SearchesRunFromSlotOneAndTakeTheFirst) {
  TScene scene = ResetBrisel();
  TZeigerTable& table = scene.ZeigerTable;
  EXPECT_EQ(FindFreeSlot(table), 1);
  EXPECT_EQ(FindSlotAt(table, 100, 100), 1) << "free slots are hit like targets";
  // Slot 0 doubles as the answer for no hit, while FindFreeSlot reports failure with -1. An offset
  // of 3 is just out of reach.
  EXPECT_EQ(FindSlotAt(table, 103, 100), 0);

  table[0].Position = {300, 300};
  EXPECT_EQ(FindSlotAt(table, 300, 300), 0) << "slot 0 is never examined";

  // Targets 10 pixels apart lie outside each other's reach, so a point hits at most one of them
  // until slot 4 is moved below.
  for (int i = 1; i <= 10; ++i) InitZeiger(table[i], {10 * i, 50}, TZeigerKind::Target);
  table[0].Kind = TZeigerKind::Free;
  EXPECT_EQ(FindFreeSlot(table), -1) << "slot 0 is never examined";
  table[7].Kind = TZeigerKind::Free;
  table[9].Kind = TZeigerKind::Free;
  EXPECT_EQ(FindFreeSlot(table), 7);

  table[4].Position = {61, 50};  // within reach of (60, 50) like slot 6
  EXPECT_EQ(FindSlotAt(table, 60, 50), 4) << "the lower index wins";
}

struct TElementCase {
  std::int32_t Row, Column;  // Column 0: the column grating's form
  TPoint Expected;
};

TEST(ElementPositions, BriselColumnAndQuarnetLatticeFor800By540) {
  const TScene brisel = ResetBrisel(800, 540);
  EXPECT_EQ(brisel.Gitter, (TGitter{760, 180, 5, 15, 0}));
  TScene quarnet(QuarnetProgram);
  ResetScene(quarnet, 800, 540);
  EXPECT_EQ(quarnet.Gitter, (TGitter{760, 270, 8, 15, 15}));

  // Rows count upwards on the screen around middle row 8: row 1 is at y = 180 + 5 * (8 - 1) = 215.
  // In the column form x stays the same.
  const TElementCase briselCases[] = {{1, 0, {760, 215}}, {8, 0, {760, 180}}, {15, 0, {760, 145}}};
  for (const auto& c : briselCases) EXPECT_EQ(ElementPosition(brisel.Gitter, c.Row), c.Expected);

  // Both axes run against their index: column 1 lies 8 * 7 = 56 pixels right of the centre, and
  // row 1 as far below it.
  const TElementCase quarnetCases[] = {{1, 1, {816, 326}},
                                       {8, 8, {760, 270}},
                                       {15, 15, {704, 214}},
                                       {1, 15, {704, 326}},
                                       {15, 1, {816, 214}}};
  for (const auto& c : quarnetCases)
    EXPECT_EQ(ElementPosition(quarnet.Gitter, c.Row, c.Column), c.Expected)
        << c.Row << "," << c.Column;
}

TEST(ElementPositions, FarOutsideIndicesWrapWithoutOverflow) {
  const TGitter grating{2'000'000'000, 2'000'000'000, 8, 15, 15};
  const TPoint p = ElementPosition(grating, -2'000'000'000, 2'000'000'000);
  // 32-bit wrap-around of the plain formula (checked in 64 bits here).
  const auto wrap = [](std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  };
  // Before wrapping, x is -13999999936 and y is 18000000064; adding 3 * 2^32 to x and taking 4 *
  // 2^32 from y leaves -1115098048 and 820130880.
  EXPECT_EQ(p.X, wrap(2'000'000'000LL + 8 * 7 - 8 * (2'000'000'000LL - 1)));
  EXPECT_EQ(p.Y, wrap(2'000'000'000LL + 8 * 7 - 8 * (-2'000'000'000LL - 1)));
}

TEST(SceneReset, BuildsFreshGratingAndElevenFreeSlotsKeepingMouseState) {
  TScene scene(QuarnetProgram);
  EXPECT_FALSE(scene.IsReset);
  EXPECT_EQ(scene.TargetLength, 6);
  // Disturb both what the reset must keep and what it must clear, so that neither can pass on its
  // initial value.
  scene.MouseMode = TMouseMode::Dragging;
  scene.SelectedIndex = 4;
  scene.MousePos = {7, 8};
  scene.PhaseCount = 99;
  for (TZeiger& slot : scene.ZeigerTable) slot = {{1, 2}, 33, TZeigerKind::Target};

  ResetScene(scene, 1141, 601);
  EXPECT_TRUE(scene.IsReset);
  EXPECT_EQ(scene.Gitter, (TGitter{1141 - 57, 300, 8, 15, 15}));
  EXPECT_EQ(scene.StartPoint, (TPoint{100, 100}));
  for (const TZeiger& slot : scene.ZeigerTable) {
    EXPECT_EQ(slot.Position, (TPoint{100, 100}));
    EXPECT_EQ(slot.Kind, TZeigerKind::Free);
    EXPECT_EQ(slot.LastAngle, 0);
  }
  EXPECT_EQ(scene.PhaseCount, 0);
  EXPECT_EQ(scene.MouseMode, TMouseMode::Dragging);
  EXPECT_EQ(scene.SelectedIndex, 4);
  EXPECT_EQ(scene.MousePos, (TPoint{7, 8}));
  EXPECT_EQ(scene.TargetLength, 6);

  // 827/20 = 41.35 and 599/3 = 199.67 are both cut down; rounding to nearest would give y = 200.
  TScene brisel = ResetBrisel(827, 599);
  EXPECT_EQ(brisel.Gitter, (TGitter{827 - 41, 199, 5, 15, 0})) << "divisions round toward zero";
}

}  // namespace
}  // namespace core
