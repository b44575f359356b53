// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/keyboard_cursor.h"

#include <algorithm>

#include "programs/program_window.h"
#include "programs/scene_speech.h"

namespace programs {

namespace {

using platform::TKeyCode;
using platform::TMouseButton;
using platform::TPoint;

constexpr platform::TShiftState NoShift = 0;

// The shown child control whose area holds the canvas pixel, if any.
platform::TControl* ControlAt(const TProgramWindow& window, TPoint p) {
  for (platform::TControl* control : window.Controls()) {
    const platform::TRect r = control->BoundsRect();
    if (control->Visible && p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom)
      return control;
  }
  return nullptr;
}

bool IsShownSlot(const TProgramWindow& window, std::int32_t slot) {
  if (!window.Scene.IsReset) return false;
  const core::TZeiger& zeiger = window.Scene.ZeigerTable[static_cast<std::size_t>(slot)];
  return slot == 0 ? zeiger.Kind == core::TZeigerKind::Source
                   : zeiger.Kind == core::TZeigerKind::Target;
}

}  // namespace

bool TKeyboardCursor::Carrying(const TProgramWindow& window) const {
  return carrying_ && window.Scene.MouseMode == core::TMouseMode::Dragging;
}

bool TKeyboardCursor::KeyDown(TProgramWindow& window, TKeyCode key, platform::TShiftState shift) {
  if ((shift & (platform::ssCtrl | platform::ssAlt)) != 0) return false;
  const bool shifted = (shift & platform::ssShift) != 0;
  if (!Carrying(window)) carrying_ = false;  // a mouse release or press ended it
  if (!window.KeyCursor().Shown)             // the first key: the cursor starts in the middle
    Show(window, {window.ClientWidth() / 2, window.ClientHeight() / 2});
  const std::int32_t step = shifted ? 10 : 1;
  switch (key) {
    case platform::VK_LEFT:
      Step(window, -step, 0);
      return true;
    case platform::VK_RIGHT:
      Step(window, step, 0);
      return true;
    case platform::VK_UP:
      Step(window, 0, -step);
      return true;
    case platform::VK_DOWN:
      Step(window, 0, step);
      return true;
    case platform::VK_SPACE:
    case platform::VK_RETURN:
      LeftClick(window);
      return true;
    case platform::VK_APPS:
      RightClick(window);
      return true;
    case platform::VK_F10:
      if (!shifted) return false;  // F10 alone opens the menu bar
      RightClick(window);
      return true;
    case platform::VK_ESCAPE:
      if (!carrying_) return false;
      PutBack(window);
      return true;
    case 'P':
    case platform::VK_PAUSE:
      if (window.TimerPhase->Enabled)
        window.PauseAnimation();
      else
        window.ResumeAnimation();
      return true;
    case 'Q':
      JumpToSlot(window, 0);
      return true;
    case 'N':
      JumpToNext(window, shifted);
      return true;
    default:
      break;
  }
  if (key >= '0' && key <= '9') {
    JumpToSlot(window, key == '0' ? core::TargetSlotCount : key - '0');
    return true;
  }
  return false;
}

void TKeyboardCursor::Show(TProgramWindow& window, TPoint p) {
  window.SetKeyCursor({.Shown = true, .Position = p, .Carrying = Carrying(window)});
}

// A move of the mouse to p; over a shown control it would reach the control.
void TKeyboardCursor::MoveTo(TProgramWindow& window, TPoint p) {
  Show(window, p);
  if (ControlAt(window, p) == nullptr) window.FormMouseMove(nullptr, NoShift, p.X, p.Y);
}

// The arrows keep the cursor on the drawing: the step is added in 64 bits
// and the sum clamped to the drawing's pixels, so from a far-off point (a
// scene text may put one at the end of the 32-bit range, and Q, the digits
// and N jump there) one arrow brings the cursor to the drawing's edge.
void TKeyboardCursor::Step(TProgramWindow& window, std::int32_t dx, std::int32_t dy) {
  const TPoint at = window.KeyCursor().Position;
  const std::int64_t right = std::max(0, window.ClientWidth() - 1);
  const std::int64_t bottom = std::max(0, window.ClientHeight() - 1);
  const auto onDrawing = [](std::int32_t from, std::int32_t step, std::int64_t last) {
    return static_cast<std::int32_t>(std::clamp(std::int64_t{from} + step, std::int64_t{0}, last));
  };
  MoveTo(window, {onDrawing(at.X, dx, right), onDrawing(at.Y, dy, bottom)});
}

// As the mouse clicks: a move to the point first, so that the press acts on
// the slot found there; a press that begins a drag keeps the button down.
void TKeyboardCursor::LeftClick(TProgramWindow& window) {
  const TPoint p = window.KeyCursor().Position;
  if (platform::TControl* control = ControlAt(window, p)) {
    if (auto* memo = dynamic_cast<platform::TMemo*>(control)) memo->Click();
    return;
  }
  if (carrying_) {
    carrying_ = false;
    window.FormMouseUp(nullptr, TMouseButton::mbLeft, NoShift, p.X, p.Y);
    Show(window, p);
    return;
  }
  window.FormMouseMove(nullptr, NoShift, p.X, p.Y);
  window.FormMouseDown(nullptr, TMouseButton::mbLeft, NoShift, p.X, p.Y);
  if (window.Scene.MouseMode == core::TMouseMode::Dragging) {
    carrying_ = true;
    carriedSlot_ = window.Scene.SelectedIndex;
    pickedUpFrom_ = window.Scene.MousePos;  // the slot's place, not the cursor's
  } else {
    window.FormMouseUp(nullptr, TMouseButton::mbLeft, NoShift, p.X, p.Y);
  }
  Show(window, p);
}

void TKeyboardCursor::RightClick(TProgramWindow& window) {
  const TPoint p = window.KeyCursor().Position;
  if (ControlAt(window, p) != nullptr) return;
  carrying_ = false;  // a right press during a drag deletes the carried slot
  window.FormMouseMove(nullptr, NoShift, p.X, p.Y);
  window.FormMouseDown(nullptr, TMouseButton::mbRight, NoShift, p.X, p.Y);
  window.FormMouseUp(nullptr, TMouseButton::mbRight, NoShift, p.X, p.Y);
  Show(window, p);
}

// The drag ends where it began: a move back to the slot's old place and the
// release there.
void TKeyboardCursor::PutBack(TProgramWindow& window) {
  const TPoint p = pickedUpFrom_;
  window.FormMouseMove(nullptr, NoShift, p.X, p.Y);
  carrying_ = false;
  window.FormMouseUp(nullptr, TMouseButton::mbLeft, NoShift, p.X, p.Y);
  Show(window, p);
  window.Announce(TargetMessage(carriedSlot_, "zurückgelegt"));
}

void TKeyboardCursor::JumpToSlot(TProgramWindow& window, std::int32_t slot) {
  if (!IsShownSlot(window, slot)) {
    window.Announce(slot == 0 ? "Keine Quelle gesetzt" : TargetMessage(slot, "nicht gesetzt"));
    return;
  }
  MoveTo(window, window.Scene.ZeigerTable[static_cast<std::size_t>(slot)].Position);
}

// The shown slots in slot order, source first, round and round; from the
// slot under the cursor, or from before the first one.
void TKeyboardCursor::JumpToNext(TProgramWindow& window, bool backwards) {
  const TPoint at = window.KeyCursor().Position;
  std::int32_t current = backwards ? 0 : -1;
  for (std::int32_t slot = 0; slot < core::SlotCount; ++slot)
    if (IsShownSlot(window, slot) &&
        window.Scene.ZeigerTable[static_cast<std::size_t>(slot)].Position == at) {
      current = slot;
      break;
    }
  for (std::int32_t i = 1; i <= core::SlotCount; ++i) {
    const std::int32_t slot =
        ((backwards ? current - i : current + i) % core::SlotCount + core::SlotCount) %
        core::SlotCount;
    if (IsShownSlot(window, slot)) {
      MoveTo(window, window.Scene.ZeigerTable[static_cast<std::size_t>(slot)].Position);
      return;
    }
  }
  window.Announce("Keine Punkte gesetzt");
}

}  // namespace programs
