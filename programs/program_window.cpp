// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/program_window.h"

#include "core/animation.h"
#include "platform/forms/application.h"
#include "programs/scene_speech.h"

namespace programs {
namespace {

// The middle button, like any further one, becomes Other.
core::TButton ButtonOf(platform::TMouseButton button) {
  switch (button) {
    case platform::TMouseButton::mbLeft:
      return core::TButton::Left;
    case platform::TMouseButton::mbRight:
      return core::TButton::Right;
    default:
      return core::TButton::Other;
  }
}

}  // namespace

// The component pointers are still null here, so nothing in this constructor may touch the timer
// or the memo. The panel is built before UpdateDescription, which may read from it.
TProgramWindow::TProgramWindow(const core::TProgramDescription& program) : Scene(program) {
  AccessibleName = DrawingName;
  AccessibleHelp = DrawingKeys;
  panel_ = VersuchPanel(versuch_, data_, Scene);
  UpdateDescription();
}

// The scene is reset first because the panel and the description are both made from it. "Neu
// starten" runs this too, so a keyboard cursor that is already shown keeps its place.
void TProgramWindow::FormActivate(platform::TObject*) {
  core::ResetScene(Scene, ClientWidth(), ClientHeight());
  TimerPhase->Enabled = true;
  ClearDrawingArea();
  UpdatePanel();
  UpdateDescription();
  // The keyboard cursor waits in the middle, for the host to show when the
  // keyboard reaches the drawing.
  if (!KeyCursor().Shown)
    SetKeyCursor({.Shown = true, .Position = {ClientWidth() / 2, ClientHeight() / 2}});
}

// This also restarts a paused animation; as the timer is set directly and not through
// ResumeAnimation, only this one message is announced.
void TProgramWindow::MenNeuClick(platform::TObject* Sender) {
  FormActivate(Sender);
  Announce("neu gestartet");
}

void TProgramWindow::MenInfoClick(platform::TObject*) {
  UMenInfoMemo->Visible = true;
}

void TProgramWindow::UMenInfoMemoClick(platform::TObject*) {
  UMenInfoMemo->Visible = false;
  ClearDrawingArea();
}

void TProgramWindow::TimerPhaseTimer(platform::TObject*) {
  core::Tick(Scene, Canvas);
}

void TProgramWindow::FormMouseDown(platform::TObject*, platform::TMouseButton Button,
                                   platform::TShiftState, std::int32_t X, std::int32_t Y) {
  // Copied before the press changes the table, so that PressMessage can compare the slots before
  // and after.
  const core::TZeigerTable before = Scene.ZeigerTable;
  const core::TPressResult result = core::MouseDown(Scene, Canvas, Hover(), ButtonOf(Button), X, Y);
  if (Button != platform::TMouseButton::mbMiddle) Announce(PressMessage(Scene, before));
  // Read after the press: the mode now tells whether it added a target or picked one up, and
  // SelectedIndex names its slot.
  const bool tookTarget = Scene.MouseMode == core::TMouseMode::AddTarget ||
                          Scene.MouseMode == core::TMouseMode::Dragging;
  if (Button != platform::TMouseButton::mbMiddle && tookTarget) TargetTouched(Scene.SelectedIndex);
  UpdateDescription();
  UpdatePanel();
  // Shown last, when the description and the panel already match the scene.
  if (result == core::TPressResult::ReportTableFull)
    platform::ShowMessage(core::TableFullMessage());
}

void TProgramWindow::FormMouseMove(platform::TObject*, platform::TShiftState, std::int32_t X,
                                   std::int32_t Y) {
  // MouseMove changes this local copy; SetHover then stores it in Tag and Cursor, where the next
  // press finds it.
  core::THover hover = Hover();
  core::MouseMove(Scene, Canvas, hover, X, Y);
  SetHover(hover);
  // A drag rebuilds the panel on every move only while the panel or the screen is shown; the
  // release updates it in any case.
  if (Scene.MouseMode == core::TMouseMode::Dragging && (versuch_.Open || versuch_.ScreenShown))
    UpdatePanel();
}

void TProgramWindow::FormMouseUp(platform::TObject*, platform::TMouseButton, platform::TShiftState,
                                 std::int32_t X, std::int32_t Y) {
  // Noted before MouseUp, since the release can end the drag and change the mode.
  const bool dragging = Scene.MouseMode == core::TMouseMode::Dragging;
  core::MouseUp(Scene, Canvas, X, Y);
  const std::int32_t slot = Scene.SelectedIndex;
  // The kind is checked after the release, so a dragged source is not announced as a target.
  if (dragging &&
      Scene.ZeigerTable[static_cast<std::size_t>(slot)].Kind == core::TZeigerKind::Target)
    Announce(TargetMessage(slot, "abgesetzt"));
  if (dragging) TargetTouched(slot);
  UpdatePanel();
  UpdateDescription();
}

// The keyboard cursor has first choice of a key; the panel gets only what it leaves, and no key
// with Ctrl or Alt, which the cursor also refuses.
void TProgramWindow::FormKeyDown(platform::TObject*, platform::TKeyCode& Key,
                                 platform::TShiftState Shift) {
  if (keyboard_.KeyDown(*this, Key, Shift)) {
    Key = 0;
    // The table follows the keyboard cursor onto a target.
    if (const std::int32_t slot = TargetSlotOrNone(Scene, Tag);
        slot != 0 && slot != versuch_.TableSlot) {
      // Reached only for a target other than the one in the table; away from any target the slot
      // is 0 and the table stays as it is.
      versuch_.TableSlot = slot;
      // The panel comes first because the description may quote its chain table.
      UpdatePanel();
      UpdateDescription();
    }
  } else if ((Shift & (platform::ssCtrl | platform::ssAlt)) == 0 && PanelKey(Key)) {
    Key = 0;
  }
}

void TProgramWindow::PauseAnimation() {
  // A second pause finds the timer off and announces nothing.
  const bool wasRunning = TimerPhase->Enabled;
  TimerPhase->Enabled = false;
  if (wasRunning) Announce("angehalten");
}

void TProgramWindow::ResumeAnimation() {
  const bool wasRunning = TimerPhase->Enabled;
  // The area is wiped even if the animation was already running; only the announcement depends on
  // the earlier state.
  ClearDrawingArea();
  TimerPhase->Enabled = true;
  if (!wasRunning) Announce("läuft weiter");
}

void TProgramWindow::UpdateDescription() {
  std::string text = SceneDescription(Scene);
  // With the panel open the description reaches its chain table too.
  if (versuch_.Open && data_.ChainSlot != 0)
    text += " Tafel Versuch: " + panel_.Find("chain")->Summary;
  SetAccessibleDescription(std::move(text));
}

void TProgramWindow::ClearDrawingArea() {
  Canvas.Rectangle(0, 0, Width, Height);
}

core::THover TProgramWindow::Hover() const {
  const bool cross = Cursor.Get() == platform::crCross;
  return {Tag, cross ? core::TCursorShape::Cross : core::TCursorShape::Arrow};
}

void TProgramWindow::SetHover(const core::THover& hover) {
  Tag = hover.Tag;
  const platform::TCursor cursor =
      hover.Cursor == core::TCursorShape::Cross ? platform::crCross : platform::crArrow;
  // Assigned only on a change, so mouse moves with the same shape do not set the cursor again.
  if (Cursor.Get() != cursor) Cursor = cursor;
}

}  // namespace programs
