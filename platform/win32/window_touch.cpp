// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/window_touch.h"

#include <algorithm>

#include "platform/display/pointer_marks.h"
#include "platform/win32/form_window.h"
// after the form model
#include <windowsx.h>

namespace platform::win32 {

namespace {

// Turns touch and pen input into mouse calls on the form. Handle converts each position to client
// and canvas coordinates and feeds gestures_, which acts through the overrides below. One pointer
// is followed at a time, and a timer lets a long press come due without further input.
constexpr int HintRadius = 28;  // client pixels: larger than a fingertip

std::int64_t NowMs() {
  return static_cast<std::int64_t>(GetTickCount64());
}

}  // namespace

bool TWindowTouch::Handle(HWND hwnd, UINT message, WPARAM wParam) {
  const UINT32 id = GET_POINTERID_WPARAM(wParam);
  POINTER_INPUT_TYPE type = PT_POINTER;
  if (!GetPointerType(id, &type) || (type != PT_TOUCH && type != PT_PEN)) return false;
  if (message == WM_POINTERCAPTURECHANGED) {
    if (pointer_ == id) gestures_.Cancel();
    pointer_.reset();
    return true;
  }
  POINTER_INFO info{};
  if (!GetPointerInfo(id, &info)) return false;
  POINT at = info.ptPixelLocation;
  ScreenToClient(hwnd, &at);
  const TTouchPoint p{static_cast<double>(at.x), static_cast<double>(at.y),
                      view_.CanvasPointAt(at.x, at.y)};
  switch (message) {
    case WM_POINTERDOWN:
      // pointer_ keeps the first id, so the second finger's updates and release are consumed
      // without effect.
      if (pointer_ && *pointer_ != id) {  // a second finger ends the gesture
        gestures_.Cancel();
        return true;
      }
      pointer_ = id;
      gestures_.Down(p, NowMs());
      ArmTimer(hwnd);
      return true;
    case WM_POINTERUPDATE:
      if (pointer_ == id) gestures_.Move(p);
      return true;
    case WM_POINTERUP:
      if (pointer_ == id) {
        // Cleared before Up, so that a touch handled while Up still runs is not taken for a second
        // finger.
        pointer_.reset();
        gestures_.Up(p);
      }
      return true;
    default:
      return false;
  }
}

void TWindowTouch::ArmTimer(HWND hwnd) {
  const auto deadline = gestures_.Deadline();
  if (!deadline) return;
  // A deadline of 5000 at time 5016 gives -16, raised to 1; cast to UINT unclamped, it would
  // become a huge wait.
  const std::int64_t wait = std::max<std::int64_t>(1, *deadline - NowMs());
  SetTimer(hwnd, LongPressTimerId, static_cast<UINT>(wait), nullptr);
}

void TWindowTouch::Timer() {
  // SetTimer's timers repeat, so this one is stopped before ArmTimer may start the next.
  KillTimer(window_.Handle(), LongPressTimerId);
  gestures_.Timer(NowMs());
  ArmTimer(window_.Handle());  // still pending when the clock was early
}

void TWindowTouch::Move(TPoint at) {
  window_.Dispatch(nullptr, [&] { form_.MouseMove(0, at.X, at.Y); });
}

void TWindowTouch::Press(TMouseButton button, TPoint at) {
  window_.Dispatch("press", [&] { form_.MouseDown(button, 0, at.X, at.Y); });
}

void TWindowTouch::Release(TMouseButton button, TPoint at) {
  window_.Dispatch("release", [&] { form_.MouseUp(button, 0, at.X, at.Y); });
}

// Does no hit test: the answer is only as current as the form's cursor.
bool TWindowTouch::OverTarget() const {
  return IsCrossCursor(form_.Cursor.Get());
}

// Right and bottom are exclusive, hence the + 1: a centre at x = 100 gives 72 to 129, 57 pixels
// wide.
RECT TWindowTouch::HintRect() const {
  return {hintAt_.x - HintRadius, hintAt_.y - HintRadius, hintAt_.x + HintRadius + 1,
          hintAt_.y + HintRadius + 1};
}

// The old area is invalidated before hintAt_ changes; otherwise a moved hint would leave its ring
// behind.
void TWindowTouch::ShowPressHint(bool shown) {
  if (hintShown_) {
    const RECT old = HintRect();
    InvalidateRect(window_.Handle(), &old, FALSE);
  }
  hintShown_ = shown;
  if (!shown) return;
  hintAt_ = {static_cast<LONG>(gestures_.Start().X), static_cast<LONG>(gestures_.Start().Y)};
  const RECT now = HintRect();
  InvalidateRect(window_.Handle(), &now, FALSE);
}

// A blue ring where the finger rests, until the long press fires or ends.
void TWindowTouch::PaintHint(HDC dc) const {
  if (!hintShown_) return;
  RECT ring = HintRect();
  // The pen straddles the outline, so the inset keeps the ring inside the invalidated rectangle.
  InflateRect(&ring, -3, -3);
  const HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 120, 215));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, ring.left, ring.top, ring.right, ring.bottom);
  // The old objects go back first, as a pen must not be deleted while selected.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

}  // namespace platform::win32
