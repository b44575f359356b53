// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/mouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/animation.h"
#include "tests/support/coloured_pixels.h"

namespace core {
namespace {

constexpr auto Left = TButton::Left;
constexpr auto Right = TButton::Right;
// TButton has one value for a button that is neither left nor right; the middle button stands for
// it here.
constexpr auto Middle = TButton::Other;
using testsupport::AnyColoured;

// Bundles the state that the mouse routines share between calls, as a window would hold it. The
// reset in the constructor is needed: before the first one, mouse events have no effect.
struct Editor {
  explicit Editor(const TProgramDescription& program) : scene(program), canvas(400, 300) {
    ResetScene(scene, 400, 300);
  }
  void Move(int x, int y) { MouseMove(scene, canvas, hover, x, y); }
  // The press does not search for a slot at x, y itself. It acts on the slot that the last Move
  // stored in hover, so a test has to call Move first to aim.
  void Press(TButton b, int x, int y) { lastPress = MouseDown(scene, canvas, hover, b, x, y); }
  void Release(int x, int y) { MouseUp(scene, canvas, x, y); }
  // The comma operator keeps the order move, press, release. The move refreshes the hover result,
  // so that the press does not act on a slot found earlier.
  void Click(TButton b, int x, int y) { Move(x, y), Press(b, x, y), Release(x, y); }
  // The qualification is required: inside the class the plain name Tick finds this member, which
  // takes no arguments.
  void Tick() { core::Tick(scene, canvas); }
  // Slot 0 is for the source, slots 1 to 10 are for targets.
  TZeiger& Slot(int i) { return scene.ZeigerTable[i]; }

  TScene scene;
  platform::TCanvas canvas;
  THover hover;
  TPressResult lastPress = TPressResult::Done;
};

// One row of the state table. Before and Event run in this order, then ModeAfter is compared, and
// CheckEffect comes last because it may send further events of its own.
struct TransitionCase {
  std::string Name;
  std::function<void(Editor&)> Before;  // brings the editor into the condition
  std::function<void(Editor&)> Event;
  TMouseMode ModeAfter;
  std::function<void(Editor&)> CheckEffect;
};

// Two targets at (50, 50) and (80, 80) in slots 1 and 2; no source yet, so
// Quarnet's mirror target does not take slot 1.
void TwoTargets(Editor& e) {
  // Each click takes the lowest free slot. Afterwards the mode is still AddTarget and
  // SelectedIndex is 2, values that several cases below expect to find unchanged.
  e.Click(Right, 50, 50);
  e.Click(Right, 80, 80);
}

TEST(MouseStateMachine, Transitions) {
  const TransitionCase cases[] = {
      {"left press, no slot under the mouse: set source", [](Editor& e) { e.Move(30, 40); },
       [](Editor& e) { e.Press(Left, 31, 41); }, TMouseMode::SetSource,
       [](Editor& e) {
         // The press point counts, not the point of the preceding move.
         EXPECT_EQ(e.Slot(0).Position, (TPoint{31, 41}));
         EXPECT_EQ(e.Slot(0).Kind, TZeigerKind::Source);
       }},
      {"right press, no slot: add target at the press point", [](Editor& e) { e.Move(30, 40); },
       [](Editor& e) { e.Press(Right, 33, 44); }, TMouseMode::AddTarget,
       [](Editor& e) {
         EXPECT_EQ(e.scene.SelectedIndex, 1);
         EXPECT_EQ(e.Slot(1).Position, (TPoint{33, 44}));
         EXPECT_EQ(e.Slot(1).Kind, TZeigerKind::Target);
       }},
      {"left press on a target: drag begins at its position",
       [](Editor& e) { TwoTargets(e), e.Move(81, 79); }, [](Editor& e) { e.Press(Left, 82, 78); },
       TMouseMode::Dragging,
       [](Editor& e) {
         EXPECT_EQ(e.scene.SelectedIndex, 2);
         // The press was at (82, 78), but the drag starts from the slot's own position, so the
         // target does not jump by the two pixels of aiming error.
         EXPECT_EQ(e.scene.MousePos, (TPoint{80, 80}));
         EXPECT_EQ(e.Slot(2).Position, (TPoint{80, 80}));
       }},
      {"right press on a target: deleted", [](Editor& e) { TwoTargets(e), e.Move(50, 51); },
       [](Editor& e) { e.Press(Right, 50, 51); }, TMouseMode::DeleteTarget,
       [](Editor& e) {
         // The later target moves down to close the gap, and the last used slot becomes free.
         EXPECT_EQ(e.Slot(1).Position, (TPoint{80, 80}));
         EXPECT_EQ(e.Slot(2).Kind, TZeigerKind::Free);
       }},
      {"middle press: ignored after the erase", [](Editor& e) { TwoTargets(e), e.Move(50, 50); },
       [](Editor& e) { e.Press(Middle, 50, 50); }, TMouseMode::AddTarget,
       [](Editor& e) {
         // The mouse hovers over slot 1, yet the selection from the last click stays: this button
         // selects nothing.
         EXPECT_EQ(e.scene.SelectedIndex, 2);
         EXPECT_EQ(e.scene.MousePos, (TPoint{80, 80}));
         EXPECT_EQ(e.Slot(0).Kind, TZeigerKind::Free);
         EXPECT_EQ(e.Slot(1).Position, (TPoint{50, 50}));
         EXPECT_FALSE(AnyColoured(e.canvas));
       }},
      {"move while hovering: Tag and cursor", [](Editor& e) { TwoTargets(e); },
       [](Editor& e) { e.Move(52, 52); }, TMouseMode::AddTarget,
       [](Editor& e) {
         // An offset of 2 pixels from the slot at (50, 50) still hits, while 3 in x, as in the
         // next move, misses. Tag 0 means that no slot was hit.
         EXPECT_EQ(e.hover.Tag, 1);
         EXPECT_EQ(e.hover.Cursor, TCursorShape::Cross);
         e.Move(53, 52);
         EXPECT_EQ(e.hover.Tag, 0);
         EXPECT_EQ(e.hover.Cursor, TCursorShape::Arrow);
       }},
      {"move while dragging: the slot follows, Tag and cursor stay",
       [](Editor& e) { TwoTargets(e), e.Move(50, 50), e.Press(Left, 50, 50); },
       [](Editor& e) { e.Move(-5000, 9000); }, TMouseMode::Dragging,
       [](Editor& e) {
         // Positions are not limited to the drawing area.
         EXPECT_EQ(e.Slot(1).Position, (TPoint{-5000, 9000}));
         // The hover result is not worked out anew during a drag, so a further press still refers
         // to the dragged slot.
         EXPECT_EQ(e.hover.Tag, 1);
         EXPECT_EQ(e.hover.Cursor, TCursorShape::Cross);
       }},
      {"release after a drag: placed at the release point",
       [](Editor& e) { TwoTargets(e), e.Move(50, 50), e.Press(Left, 50, 50); },
       [](Editor& e) { e.Release(300, 10); }, TMouseMode::DragFinished,
       [](Editor& e) {
         // The release sets the position itself, without a move to that point before it.
         EXPECT_EQ(e.Slot(1).Position, (TPoint{300, 10}));
       }},
      {"release otherwise: erase only", [](Editor& e) { TwoTargets(e), e.Tick(); },
       [](Editor& e) { e.Release(50, 50); }, TMouseMode::AddTarget,
       [](Editor& e) {
         EXPECT_EQ(e.Slot(1).Position, (TPoint{50, 50}));
         EXPECT_FALSE(AnyColoured(e.canvas));
       }},
  };
  for (const auto* program : {&BriselProgram, &QuarnetProgram}) {
    for (const TransitionCase& c : cases) {
      SCOPED_TRACE(std::string(program->Name) + ": " + c.Name);
      // A fresh editor for every case keeps the cases independent of their order.
      Editor editor(*program);
      c.Before(editor);
      c.Event(editor);
      EXPECT_EQ(editor.scene.MouseMode, c.ModeAfter);
      c.CheckEffect(editor);
    }
  }
}

TEST(MouseEditing, EveryPressErasesBeforeItChangesAnything) {
  Editor e(BriselProgram);
  TwoTargets(e);
  e.Tick();
  e.Tick();
  // Without this check the test could pass on a canvas where nothing had been drawn.
  ASSERT_TRUE(AnyColoured(e.canvas));
  e.Move(300, 250);
  e.Press(Left, 300, 250);  // the source moves: its old drawing must be gone
  EXPECT_FALSE(AnyColoured(e.canvas));
  // A slot holds LastAngle equal to PhaseCount after an erase. Both targets must show this
  // although the press only concerned the source.
  for (const int i : {1, 2}) EXPECT_EQ(e.Slot(i).LastAngle, e.scene.PhaseCount);
}

TEST(MouseEditing, TwoRightPressesWithoutAMovePutTwoTargetsOnOneSpot) {
  Editor e(BriselProgram);
  e.Move(60, 60);
  e.Press(Right, 60, 60);
  // No move came in between, so hover still reports an empty spot and the second press adds a
  // target instead of deleting the first.
  e.Press(Right, 60, 60);
  EXPECT_EQ(e.Slot(1).Position, (TPoint{60, 60}));
  EXPECT_EQ(e.Slot(2).Position, (TPoint{60, 60}));
  EXPECT_EQ(e.Slot(2).Kind, TZeigerKind::Target);
}

TEST(MouseEditing, LeftPressOnTheResetSpotDragsAnInvisibleFreeSlot) {
  Editor e(QuarnetProgram);
  // The unused slots share a position near this point after a reset. The hit test does not look at
  // Kind, so it finds one of them, slot 1.
  e.Move(101, 99);
  EXPECT_EQ(e.hover.Cursor, TCursorShape::Cross);
  e.Press(Left, 101, 99);
  EXPECT_EQ(e.scene.MouseMode, TMouseMode::Dragging);
  EXPECT_EQ(e.Slot(0).Kind, TZeigerKind::Free) << "no source was set";
  e.Move(200, 200);
  e.Release(210, 220);
  EXPECT_EQ(e.Slot(1).Position, (TPoint{210, 220}));
  // Dragging changes only the position; it does not turn a free slot into a target.
  EXPECT_EQ(e.Slot(1).Kind, TZeigerKind::Free);
}

TEST(MouseEditing, DeletingKeepsTheOthersInOrderAndTheFreedSlotKeepsItsPosition) {
  Editor e(BriselProgram);
  for (int i = 1; i <= 10; ++i) e.Click(Right, 20 * i, 40);
  e.Tick();
  e.Move(60, 40);  // slot 3
  e.Press(Right, 60, 40);
  for (int i = 1; i <= 9; ++i) {
    // Slots 1 and 2 keep x = 20 and 40. From slot 3 on, each holds what the next slot held, so
    // slot 3 now has x = 80.
    const int x = 20 * (i < 3 ? i : i + 1);
    EXPECT_EQ(e.Slot(i).Position, (TPoint{x, 40})) << i;
    EXPECT_EQ(e.Slot(i).Kind, TZeigerKind::Target) << i;
    EXPECT_EQ(e.Slot(i).LastAngle, e.scene.PhaseCount) << i;
  }
  EXPECT_EQ(e.Slot(10).Kind, TZeigerKind::Free);
  // The last slot is only marked free, so it now lies on the same spot as the target in slot 9.
  EXPECT_EQ(e.Slot(10).Position, (TPoint{200, 40}));
  e.Move(200, 40);
  // Slots 9 and 10 both match this point, and the lower index is the one reported.
  EXPECT_EQ(e.hover.Tag, 9) << "slot 9 now holds the target that was in slot 10";

  e.Move(200, 40);  // delete the last target: slot 10 was already free
  e.Press(Right, 200, 40);
  EXPECT_EQ(e.Slot(9).Kind, TZeigerKind::Free);
  EXPECT_EQ(e.Slot(9).Position, (TPoint{200, 40}));
}

TEST(MouseEditing, RightPressDuringADragDeletesTheDraggedSlot) {
  Editor e(BriselProgram);
  TwoTargets(e);
  e.Move(50, 50);
  e.Press(Left, 50, 50);
  e.Move(70, 20);
  // The hover result still names slot 1 from before the drag, so slot 1 is deleted and the target
  // at (80, 80) moves into it.
  e.Press(Right, 70, 20);
  EXPECT_EQ(e.scene.MouseMode, TMouseMode::DeleteTarget);
  EXPECT_EQ(e.Slot(1).Position, (TPoint{80, 80}));
  EXPECT_EQ(e.Slot(2).Kind, TZeigerKind::Free);
}

TEST(MouseEditing, QuarnetMirrorsEveryNewSourceIntoSlotOne) {
  Editor e(QuarnetProgram);  // client 400 x 300: Gitter.Y = 150
  e.Click(Right, 30, 30);
  e.Click(Right, 60, 60);
  e.Move(40, 100);
  e.Press(Left, 40, 100);
  EXPECT_EQ(e.Slot(0).Position, (TPoint{40, 100}));
  // Mirrored at Gitter.Y: 2 * 150 - 100 = 200. The target that the first click had put into slot 1
  // is overwritten, while slot 2 is left alone.
  EXPECT_EQ(e.Slot(1).Position, (TPoint{40, 200}));
  EXPECT_EQ(e.Slot(1).Kind, TZeigerKind::Target);
  EXPECT_EQ(e.Slot(2).Position, (TPoint{60, 60}));

  e.Move(10, 150);
  e.Press(Left, 10, 150);
  EXPECT_EQ(e.Slot(1).Position, (TPoint{10, 150})) << "on the mirror line: on top of the source";

  e.Move(0, -2'147'483'647);
  e.Press(Left, 0, -2'147'483'647);
  // The exact mirror image is 300 + 2147483647, which is 300 more than 32 bits can hold.
  EXPECT_EQ(e.Slot(1).Position.Y, 2'147'483'647) << "far off: saturated, not wrapped";
}

TEST(MouseEditing, AllTargetSlotsTaken) {
  for (const auto* program : {&BriselProgram, &QuarnetProgram}) {
    SCOPED_TRACE(std::string(program->Name));
    Editor e(*program);
    for (int i = 1; i <= 10; ++i) e.Click(Right, 20 * i, 50);
    // Filling the last free slot is still a normal press; only the eleventh target finds the table
    // full.
    EXPECT_EQ(e.lastPress, TPressResult::Done);
    e.Tick();
    const TZeigerTable before = e.scene.ZeigerTable;
    e.Move(300, 250);
    e.Press(Right, 300, 250);

    // The failed search leaves -1 as the selection, while the mode changes as it would for a
    // successful press.
    EXPECT_EQ(e.scene.SelectedIndex, -1);
    EXPECT_EQ(e.scene.MouseMode, TMouseMode::AddTarget);
    // LastAngle is left out of the comparison because the press erases first and thereby changes
    // it.
    for (int i = 0; i <= 10; ++i) {
      EXPECT_EQ(e.scene.ZeigerTable[i].Position, before[i].Position);
      EXPECT_EQ(e.scene.ZeigerTable[i].Kind, before[i].Kind);
    }
    // Both programs refuse the target in the same way; they differ only in whether the caller is
    // told to show the message.
    EXPECT_EQ(e.lastPress,
              program->ReportsFullTable ? TPressResult::ReportTableFull : TPressResult::Done);
  }
  EXPECT_EQ(TableFullMessage(), "nicht mehr als 10 Zielpunkte!");
}

TEST(MouseEditing, NothingHappensBeforeTheFirstReset) {
  // ResetScene is deliberately not called, so the scene still has its initial values.
  TScene scene(BriselProgram);
  platform::TCanvas canvas(100, 100);
  THover hover;
  MouseMove(scene, canvas, hover, 100, 100);
  EXPECT_EQ(MouseDown(scene, canvas, hover, Left, 5, 5), TPressResult::Done);
  MouseUp(scene, canvas, 5, 5);
  EXPECT_EQ(hover.Tag, 0);
  EXPECT_EQ(scene.MouseMode, TMouseMode::SetSource);
  EXPECT_EQ(scene.MousePos, (TPoint{}));
  // An empty dirty rectangle shows that none of the three events painted anything, not even in
  // white.
  EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty());
}

}  // namespace
}  // namespace core
