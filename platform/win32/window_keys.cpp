// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The keyboard of a form's window: the shortcuts of the shared table looked
// up before any window sees a key, the zoom they change, and the keyboard
// cursor's ring over the picture.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/display/input_shortcuts.h"
#include "platform/display/pointer_marks.h"
#include "platform/display/zoom.h"
#include "platform/win32/event_trace.h"
#include "platform/win32/form_window.h"
#include "platform/win32/key_names.h"
#include "platform/win32/scene_transfer.h"

namespace platform::win32 {

std::string KeyNameOf(UINT vk) {
  if (vk >= VK_F1 && vk <= VK_F24) {
    char name[4];
    std::snprintf(name, sizeof name, "F%u", vk - VK_F1 + 1);
    return name;
  }
  if (vk == VK_ESCAPE) return "Escape";
  if (vk == VK_ADD) return "+";
  if (vk == VK_SUBTRACT) return "-";
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
    return std::string(1, static_cast<char>('0' + vk - VK_NUMPAD0));
  const UINT typed = MapVirtualKeyW(vk, MAPVK_VK_TO_CHAR) & 0x7FFFFFFF;  // top bit: dead key
  if (typed == 0 || typed > 0x7F) return {};  // the table binds ASCII keys only
  return std::string(1, static_cast<char>(typed));
}

std::uint32_t HeldShiftState() {
  std::uint32_t held = 0;
  if (GetKeyState(VK_SHIFT) < 0) held |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) held |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) held |= ssAlt;
  return held;
}

// Called by the message loop for every message before it is translated:
// true when the message was a shortcut of this window's and is done.
bool TFormWindow::PreTranslate(const MSG& message) {
  if (versuch_ && versuch_->PreTranslate(const_cast<MSG&>(message))) return true;
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (message.hwnd != window_ && GetAncestor(message.hwnd, GA_ROOT) != window_) return false;
  const auto vk = static_cast<UINT>(message.wParam);
  const TShortcut shortcut = ShortcutOf(KeyNameOf(vk), HeldShiftState());
  if (shortcut == TShortcut::None) return false;
  const bool repeated = (message.lParam & (1 << 30)) != 0;
  if (repeated && !RepeatsWhileHeld(shortcut)) return true;
  switch (shortcut) {
    case TShortcut::CopyScene:
      CopySceneToClipboard(*this);
      TraceEvent("copy");
      return true;
    case TShortcut::PasteScene:
      PasteSceneFromClipboard(*this, programName_);
      return true;
    case TShortcut::ZoomIn:
      if (fullScreen_) return true;
      ZoomTo(std::min(ZoomInStep(view_->Quarters()), LargestWindowedQuarters()));
      return true;
    case TShortcut::ZoomOut:
      if (fullScreen_) return true;
      ZoomTo(ZoomOutStep(view_->Quarters()));
      return true;
    case TShortcut::ResetZoom:
      if (fullScreen_) return true;
      ZoomTo(startQuarters_);
      return true;
    case TShortcut::MenuBar:
      // What the system does for F10 and Alt: the menu bar takes the keyboard.
      SendMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, 0);
      return true;
    case TShortcut::FullScreen:
      ToggleFullScreen();
      return true;
    case TShortcut::Panel:
      if (!versuch_) return false;
      versuch_->Show(!versuch_->Shown());
      return true;
    case TShortcut::None:
      break;
  }
  return false;
}

// The largest zoom at which the window's designed outer size fits the
// work area of its monitor.
int TFormWindow::LargestWindowedQuarters() const {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  return LargestZoomFitting(designWidth_, designHeight_, work.right - work.left,
                            work.bottom - work.top);
}

// The canvas keeps its size: the client area becomes the canvas shown at
// the new zoom, and the window grows or shrinks around it; the controls
// and their fonts follow.
void TFormWindow::ZoomTo(int quarters) {
  quarters = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  if (quarters == view_->Quarters()) return;
  view_->SetQuarters(quarters);
  RECT outer{0, 0, ShownLength(form_.Canvas.Width(), quarters),
             ShownLength(form_.Canvas.Height(), quarters)};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                     GetMenu(window_) != nullptr,
                     static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
  PlaceInsideWorkArea(outer.right - outer.left, outer.bottom - outer.top);
  PlaceControls();
  InvalidateRect(window_, nullptr, FALSE);
  TraceGeometry();
  Dispatch("zoom", [] {});
}

// Full screen: no frame, the monitor's whole area, the canvas kept at its
// size and centred at the largest zoom at which it and the menu bar fit.
// F11 again brings back the window as it was.
void TFormWindow::ToggleFullScreen() {
  if (fullScreen_) {
    fullScreen_ = false;
    SetWindowLongPtrW(window_, GWL_STYLE, windowedStyle_);
    view_->SetQuarters(windowedQuarters_);
    view_->SetFixed(false);
    SetWindowPlacement(window_, &windowedPlacement_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  } else {
    fullScreen_ = true;
    windowedQuarters_ = view_->Quarters();
    windowedStyle_ = GetWindowLongPtrW(window_, GWL_STYLE);
    windowedPlacement_.length = sizeof windowedPlacement_;
    GetWindowPlacement(window_, &windowedPlacement_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const int barHeight = GetSystemMetrics(SM_CYMENU);
    view_->SetQuarters(LargestZoomFitting(form_.Canvas.Width(), form_.Canvas.Height(),
                                          screen.right - screen.left,
                                          screen.bottom - screen.top - barHeight));
    view_->SetFixed(true);
    SetWindowLongPtrW(window_, GWL_STYLE, (windowedStyle_ & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED);
  }
  PlaceControls();
  InvalidateRect(window_, nullptr, FALSE);
  TraceGeometry();
  Dispatch("zoom", [] {});
}

// Sizes the window; one that would reach past the work area's edge moves
// back inside it.
void TFormWindow::PlaceInsideWorkArea(LONG width, LONG height) {
  RECT now{};
  GetWindowRect(window_, &now);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const LONG left = std::max(work.left, std::min(now.left, work.right - width));
  const LONG top = std::max(work.top, std::min(now.top, work.bottom - height));
  SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormWindow::SyncKeyCursor() {
  if (shownKeyCursor_) InvalidateRect(window_, &*shownKeyCursor_, FALSE);
  shownKeyCursor_.reset();
  if (!KeyCursorShown()) return;
  shownKeyCursor_ = KeyCursorRect(form_.KeyCursor().Position);
  InvalidateRect(window_, &*shownKeyCursor_, FALSE);
}

bool TFormWindow::KeyCursorShown() const {
  return keyboardInUse_ && GetFocus() == window_ && form_.KeyCursor().Shown;
}

// The ring around the cursor's pixels (platform/display/pointer_marks.h),
// with its frame outside them.
RECT TFormWindow::KeyCursorRect(TPoint at) const {
  RECT ring = view_->ToClient(KeyCursorRing(at));
  InflateRect(&ring, KeyCursorFrame, KeyCursorFrame);
  return ring;
}

// Dark blue on a white ring, so that it shows on the grating and the
// pointers; while a target is carried, a second ring outside.
void TFormWindow::PaintKeyCursor(HDC dc) const {
  if (!KeyCursorShown()) return;
  RECT box = KeyCursorRect(form_.KeyCursor().Position);
  InflateRect(&box, -KeyCursorFrame, -KeyCursorFrame);
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  auto frame = [dc](const RECT& r, int width, COLORREF colour) {
    const HPEN pen = CreatePen(PS_SOLID, width, colour);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  };
  frame(box, 3, RGB(255, 255, 255));
  frame(box, 1, RGB(0, 60, 160));
  if (form_.KeyCursor().Carrying) {
    RECT outside = box;
    InflateRect(&outside, 3, 3);
    frame(outside, 1, RGB(0, 60, 160));
  }
  SelectObject(dc, oldBrush);
}

void TFormWindow::SetKeyboardInUse(bool inUse) {
  if (keyboardInUse_ == inUse) return;
  keyboardInUse_ = inUse;
  SyncKeyCursor();
}

}  // namespace platform::win32
