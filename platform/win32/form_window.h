// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/zoom.h"
#include "platform/forms/forms.h"
#include "platform/win32/canvas_view.h"
#include "platform/win32/drawing_accessible.h"
#include "platform/win32/window_touch.h"

namespace platform::win32 {

// The real window of one form: a top-level window whose client area is the
// drawing, with the form's menu bar, child controls and timers, built from
// the form model once, when the form is presented. One window procedure
// hands each message to a small handler.
class TFormWindow {
 public:
  // programName: the program's name in messages ("brisel").
  TFormWindow(TForm& form, const char* programName);
  ~TFormWindow();
  TFormWindow(const TFormWindow&) = delete;
  TFormWindow& operator=(const TFormWindow&) = delete;

  TForm& Form() const { return form_; }
  HWND Handle() const { return window_; }

  // Shows the window as the program was started (normally: at its place,
  // activated); the activation runs the form's first OnActivate.
  void Show(int showCommand);

  // Runs one event of the form's, shows what its handlers drew and notes it
  // in the trace under traceName (none: not traced).
  void Dispatch(const char* traceName, const std::function<void()>& handler);
  // Runs the action right after the form's first activation, or at once.
  void AfterFirstActivation(std::function<void()> action);

  // Changes that the form model reports through its host.
  void SyncControlVisibility(const TControl& control);
  bool SyncTimer(const TTimer& timer);  // false: not one of this form's
  void SyncCursor();
  void RequestClose();
  void SyncKeyCursor();
  // A shortcut of the shared table, looked up before the message is
  // translated: true when it was one and is done.
  bool PreTranslate(const MSG& message);
  void DescriptionChanged();
  void Announce(const std::string& text);

  // A modal box owned by this window is about to open: once its own loop
  // runs (the box is on the screen) the trace tells so.
  void NoteBoxOpening();

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  void OnPaint(HWND hwnd);
  void OnSize(HWND hwnd, UINT state, int cx, int cy);
  void OnTimer(HWND hwnd, UINT id);
  void OnCommand(HWND hwnd, int id, HWND control, UINT code);
  void OnInitMenuPopup(HWND hwnd, HMENU menu, UINT item, BOOL systemMenu);
  void OnActivate(HWND hwnd, UINT state, HWND other, BOOL minimized);
  BOOL OnSetCursor(HWND hwnd, HWND under, UINT hitTest, UINT message);
  void OnMouseMove(HWND hwnd, int x, int y, UINT keys);
  void OnButton(HWND hwnd, UINT message, int x, int y);
  void OnKey(HWND hwnd, UINT vk, BOOL down, int repeat, UINT flags);
  HBRUSH OnCtlColor(HWND hwnd, HDC dc, HWND control, int type);
  void OnMove(HWND hwnd, int x, int y);
  void OnDestroy(HWND hwnd);

  int LargestWindowedQuarters() const;
  void ZoomTo(int quarters);
  void PlaceInsideWorkArea(LONG width, LONG height);
  void ToggleFullScreen();
  bool KeyCursorShown() const;
  RECT KeyCursorRect(TPoint at) const;
  void PaintKeyCursor(HDC dc) const;
  void SetKeyboardInUse(bool inUse);
  void PlaceControls();
  void BuildMenuBar();
  void AddMenuItems(HMENU menu, const std::vector<TMenuItem*>& items);
  void CreateControls(int controlDpi);
  void CreateTimers();
  void ShowCanvasChanges(bool now);
  void TrackOuterGeometry();
  void TraceGeometry() const;

  TForm& form_;
  HWND window_ = nullptr;
  std::unique_ptr<TCanvasView> view_;
  std::unique_ptr<TWindowTouch> touch_;
  std::vector<TMenuItem*> commands_;       // menu item id - FirstCommand
  std::map<HMENU, TMenuItem*> dropDowns_;  // the items whose drop-down it is
  // A control's window and its font, whose height is kept in canvas pixels.
  struct TChildControl {
    HWND Handle = nullptr;
    HFONT Font = nullptr;
    const TFont* Face = nullptr;
    int FontPixels = 0;
  };
  std::map<const TControl*, TChildControl> controls_;
  const char* programName_;
  int startQuarters_ = MinZoomQuarters;
  int designWidth_, designHeight_;  // the outer size as designed, at 1x
  bool fullScreen_ = false;
  int windowedQuarters_ = MinZoomQuarters;
  LONG_PTR windowedStyle_ = 0;
  WINDOWPLACEMENT windowedPlacement_{};
  std::optional<RECT> shownKeyCursor_;  // where the ring was painted last
  std::vector<const TTimer*> timers_;   // timer id - 1
  std::vector<bool> timerRunning_;
  TDrawingAccessible* accessible_ = nullptr;  // made when a reader first asks
  HBRUSH memoBrush_ = nullptr;
  COLORREF memoColor_ = 0;
  int buttonsDown_ = 0;
  bool keyboardInUse_ = false;  // the keyboard, not the mouse, worked the drawing last
  bool firstActivationDone_ = false;
  std::vector<std::function<void()>> afterFirstActivation_;
};

}  // namespace platform::win32
