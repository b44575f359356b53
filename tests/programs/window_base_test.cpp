// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The shared window base as both programs' windows use it, without a window
// system: the hover record in Tag and Cursor, and Brisel's message box.
#include <gtest/gtest.h>

#include "brisel/form_brisel.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/headless_backend.h"

namespace {

using platform::TMouseButton;

// Right-clicks ten points on the line y = 60, from x = 30 to x = 300. Each press comes after a
// move to the same point, as it would with a real mouse, and the 30 pixel steps keep the targets
// apart. A template, because the two form classes are separate types.
template <typename TWindow>
void FillAllTargetSlots(TWindow& window) {
  for (int i = 1; i <= 10; ++i) {
    window.MouseMove(0, 30 * i, 60);
    window.MouseDown(TMouseButton::mbRight, 0, 30 * i, 60);
    window.MouseUp(TMouseButton::mbRight, 0, 30 * i, 60);
  }
}

TEST(ProgramWindow, HoverSetsTagAndCursorAndADragKeepsThem) {
  quarnet::TFrmQuarnet window;
  window.Activated();
  window.MouseMove(0, 100, 102);  // the free slots at the reset position
  EXPECT_EQ(window.Tag, 1);
  EXPECT_EQ(window.Cursor.Get(), platform::crCross);
  window.MouseMove(0, 103, 100);
  EXPECT_EQ(window.Tag, 0);
  EXPECT_EQ(window.Cursor.Get(), platform::crArrow);

  window.MouseMove(0, 40, 40);
  window.MouseDown(TMouseButton::mbRight, 0, 40, 40);  // a target in slot 1
  // One pixel beside the target still counts as hovering over it, so Tag is already 1 when the
  // left button goes down.
  window.MouseMove(0, 41, 40);
  window.MouseDown(TMouseButton::mbLeft, 0, 41, 40);  // drags it
  window.MouseMove(0, 300, 200);
  EXPECT_EQ(window.Tag, 1) << "a drag leaves Tag as the press found it";
  EXPECT_EQ(window.Cursor.Get(), platform::crCross);
  EXPECT_EQ(window.Scene.ZeigerTable[1].Position, (platform::TPoint{300, 200}));
}

TEST(ProgramWindow, BriselReportsAFullTableWhileTheAnimationGoesOn) {
  auto& backend = testsupport::UseHeadlessBackend();
  platform::Application.Title = "brisel";
  brisel::TFormBrisel window;
  window.Activated();
  FillAllTargetSlots(window);
  // A copy, so that the comparison at the end sees the table as it was before the refused press.
  const core::TZeigerTable before = window.Scene.ZeigerTable;
  int ticksWhileOpen = 0;
  // The backend may still hold messages from an earlier test, and the count of exactly one below
  // must cover this press alone.
  backend.Messages.clear();
  backend.WhileMessageOpen = [&] {
    // Fires the timer by hand from inside the open box. Five calls must bring PhaseCount to
    // exactly 5, which also shows that it stood at 0 before and was not reset on closing.
    for (int i = 0; i < 5; ++i) window.TimerPhase->Fire(), ++ticksWhileOpen;
  };
  window.MouseMove(0, 500, 300);
  window.MouseDown(TMouseButton::mbRight, 0, 500, 300);
  // The callback refers to locals of this test, so it must not stay in the backend after them.
  backend.WhileMessageOpen = nullptr;

  ASSERT_EQ(backend.Messages.size(), 1u);
  EXPECT_EQ(backend.Messages[0].Text, "nicht mehr als 10 Zielpunkte!");
  EXPECT_EQ(backend.Messages[0].Title, "brisel");
  EXPECT_EQ(ticksWhileOpen, 5);
  EXPECT_EQ(window.Scene.PhaseCount, 5) << "the animation went on; nothing was reset";
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(window.Scene.ZeigerTable[i].Position, before[i].Position);
}

TEST(ProgramWindow, QuarnetAddsNothingToAFullTableAndSaysNothing) {
  auto& backend = testsupport::UseHeadlessBackend();
  backend.Messages.clear();
  quarnet::TFrmQuarnet window;
  window.Activated();
  FillAllTargetSlots(window);
  window.MouseMove(0, 500, 300);
  window.MouseDown(TMouseButton::mbRight, 0, 500, 300);
  EXPECT_TRUE(backend.Messages.empty());
  EXPECT_EQ(window.Scene.SelectedIndex, -1);
}

}  // namespace
