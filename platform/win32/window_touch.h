// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <optional>

#include "platform/display/input_gestures.h"
#include "platform/forms/forms.h"
#include "platform/win32/canvas_view.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class TFormWindow;

// Touch and pen on the drawing through the pointer messages, turned into
// the form's mouse by the shared gesture rules (platform/display). The
// mouse's own pointer is left to the system, which sends mouse messages.
class TWindowTouch : public TGestureActions {
 public:
  TWindowTouch(TFormWindow& window, TForm& form, const TCanvasView& view)
      : window_(window), form_(form), view_(view), gestures_(*this) {}

  // WM_POINTERDOWN, WM_POINTERUPDATE, WM_POINTERUP and WM_POINTERCAPTURECHANGED:
  // true when the message was a touch's or a pen's and is handled.
  bool Handle(HWND hwnd, UINT message, WPARAM wParam);
  // The long press's timer ran out.
  void Timer();
  // The pending long press's hint, drawn over the picture.
  void PaintHint(HDC dc) const;

  static constexpr UINT_PTR LongPressTimerId = 0x7F00;

  // TGestureActions
  void Move(TPoint at) override;
  void Press(TMouseButton button, TPoint at) override;
  void Release(TMouseButton button, TPoint at) override;
  bool OverTarget() const override;
  void ShowPressHint(bool shown) override;

 private:
  RECT HintRect() const;
  void ArmTimer(HWND hwnd);

  TFormWindow& window_;
  TForm& form_;
  const TCanvasView& view_;
  TTouchGestures gestures_;
  std::optional<UINT32> pointer_;  // the one finger or pen followed
  POINT hintAt_{};
  bool hintShown_ = false;
};

}  // namespace platform::win32
