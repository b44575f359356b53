// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/program_window.h"

#include "core/animation.h"
#include "platform/forms/application.h"
#include "programs/scene_speech.h"

namespace programs {
namespace {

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

TProgramWindow::TProgramWindow(const core::TProgramDescription& program) : Scene(program) {
  AccessibleName = DrawingName;
  AccessibleHelp = DrawingKeys;
  UpdateDescription();
}

void TProgramWindow::FormActivate(platform::TObject*) {
  core::ResetScene(Scene, ClientWidth(), ClientHeight());
  TimerPhase->Enabled = true;
  ClearDrawingArea();
  UpdateDescription();
  // The keyboard cursor waits in the middle, for the host to show when the
  // keyboard reaches the drawing.
  if (!KeyCursor().Shown)
    SetKeyCursor({.Shown = true, .Position = {ClientWidth() / 2, ClientHeight() / 2}});
}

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
  const core::TZeigerTable before = Scene.ZeigerTable;
  const core::TPressResult result = core::MouseDown(Scene, Canvas, Hover(), ButtonOf(Button), X, Y);
  if (Button != platform::TMouseButton::mbMiddle) Announce(PressMessage(Scene, before));
  UpdateDescription();
  if (result == core::TPressResult::ReportTableFull)
    platform::ShowMessage(core::TableFullMessage());
}

void TProgramWindow::FormMouseMove(platform::TObject*, platform::TShiftState, std::int32_t X,
                                   std::int32_t Y) {
  core::THover hover = Hover();
  core::MouseMove(Scene, Canvas, hover, X, Y);
  SetHover(hover);
}

void TProgramWindow::FormMouseUp(platform::TObject*, platform::TMouseButton, platform::TShiftState,
                                 std::int32_t X, std::int32_t Y) {
  const bool dragging = Scene.MouseMode == core::TMouseMode::Dragging;
  core::MouseUp(Scene, Canvas, X, Y);
  const std::int32_t slot = Scene.SelectedIndex;
  if (dragging &&
      Scene.ZeigerTable[static_cast<std::size_t>(slot)].Kind == core::TZeigerKind::Target)
    Announce(TargetMessage(slot, "abgesetzt"));
  UpdateDescription();
}

void TProgramWindow::FormKeyDown(platform::TObject*, platform::TKeyCode& Key,
                                 platform::TShiftState Shift) {
  if (keyboard_.KeyDown(*this, Key, Shift)) Key = 0;
}

void TProgramWindow::PauseAnimation() {
  const bool wasRunning = TimerPhase->Enabled;
  TimerPhase->Enabled = false;
  if (wasRunning) Announce("angehalten");
}

void TProgramWindow::ResumeAnimation() {
  const bool wasRunning = TimerPhase->Enabled;
  ClearDrawingArea();
  TimerPhase->Enabled = true;
  if (!wasRunning) Announce("läuft weiter");
}

void TProgramWindow::UpdateDescription() {
  SetAccessibleDescription(SceneDescription(Scene));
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
  if (Cursor.Get() != cursor) Cursor = cursor;
}

}  // namespace programs
