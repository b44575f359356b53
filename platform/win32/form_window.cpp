// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/form_window.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/display/zoom.h"
#include "platform/win32/event_trace.h"
#include "platform/win32/wide_text.h"
// after the form model
#include <windowsx.h>

namespace platform::win32 {

namespace {

constexpr wchar_t WindowClassName[] = L"BqFormWindow";
constexpr int ProgramIconId = 1;  // in the program's resource file
constexpr UINT BoxShownMessage = WM_APP + 1;

// The desktop's pixels per inch; 96 is a scale of 1.
constexpr int BaseDpi = 96;

void RegisterWindowClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(ProgramIconId));
    windowClass.hCursor = nullptr;        // chosen by WM_SETCURSOR
    windowClass.hbrBackground = nullptr;  // WM_PAINT fills every pixel
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

// Whole pixels covering a design length at a zoom of quarters / 4.
int AtZoom(int length, int quarters) {
  return (length * quarters + QuartersPerWhole - 1) / QuartersPerWhole;
}

}  // namespace

TFormWindow::TFormWindow(TForm& form, const char* programName)
    : form_(form), programName_(programName), designWidth_(form.Width), designHeight_(form.Height) {
  RegisterWindowClass(&TFormWindow::WindowProc);
  const int dpi = static_cast<int>(GetDpiForSystem());
  const int quarters = ZoomForDesktopScale(static_cast<double>(dpi) / BaseDpi);
  startQuarters_ = quarters;
  view_ = std::make_unique<TCanvasView>(form, quarters);
  touch_ = std::make_unique<TWindowTouch>(*this, form, *view_);
  // Left and Top place the frame; Width and Height are the outer size.
  window_ = CreateWindowExW(0, WindowClassName, Widen(form.Caption).c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, form.Left, form.Top,
                            AtZoom(form.Width, quarters), AtZoom(form.Height, quarters), nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  BuildMenuBar();
  // Enlarged by the desktop's scale, the window stays on the screen.
  if (quarters != MinZoomQuarters)
    PlaceInsideWorkArea(AtZoom(form.Width, quarters), AtZoom(form.Height, quarters));
  RECT client{};
  GetClientRect(window_, &client);
  view_->FitCanvas(client.right, client.bottom);
  // Child controls were designed at 120 pixels per inch; at the starting
  // zoom they keep the size they have at the desktop's scale.
  CreateControls(dpi * QuartersPerWhole / quarters);
  CreateTimers();
}

TFormWindow::~TFormWindow() {
  if (window_) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (const auto& [control, child] : controls_) DeleteObject(child.Font);
  if (memoBrush_) DeleteObject(memoBrush_);
}

LRESULT CALLBACK TFormWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TFormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->HandleMessage(hwnd, message, wParam, lParam);
}

LRESULT TFormWindow::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
    HANDLE_MSG(hwnd, WM_SIZE, OnSize);
    HANDLE_MSG(hwnd, WM_MOVE, OnMove);
    HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
    HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
    HANDLE_MSG(hwnd, WM_INITMENUPOPUP, OnInitMenuPopup);
    HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
    HANDLE_MSG(hwnd, WM_SETCURSOR, OnSetCursor);
    HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // The crackers do not say which button: one handler for all six.
      OnButton(hwnd, message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
      HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
      HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColor);
      HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    case WM_POINTERDOWN:
    case WM_POINTERUPDATE:
    case WM_POINTERUP:
    case WM_POINTERCAPTURECHANGED:
      // Touch and pen here; the mouse's pointer becomes mouse messages.
      if (touch_->Handle(hwnd, message, wParam)) return 0;
      break;
    case WM_DPICHANGED:
      // Moved to a monitor of another scale: the zoom of that scale, as at
      // the start; the window is resized around the canvas by the zoom.
      startQuarters_ = ZoomForDesktopScale(static_cast<double>(HIWORD(wParam)) / BaseDpi);
      if (!fullScreen_) ZoomTo(startQuarters_);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      SyncKeyCursor();  // the ring shows only while the drawing has the keyboard
      return 0;
    case WM_CAPTURECHANGED:
      buttonsDown_ = 0;  // a box or a menu took the mouse
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerGetObject(hwnd, form_, accessible_, wParam, lParam))
        return answer;
      break;
    case BoxShownMessage:
      TraceEvent("box");
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills every pixel
    case WM_SYSKEYDOWN:
      // Shift+F10 is the keyboard's right button; F10 alone and Alt open
      // the menu bar, Alt+F4 closes: the system's own.
      if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
        OnKey(hwnd, VK_F10, TRUE, 1, HIWORD(lParam));
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void TFormWindow::Show(int showCommand) {
  ShowWindow(window_, showCommand);
  SetForegroundWindow(window_);
  UpdateWindow(window_);
}

void TFormWindow::Dispatch(const char* traceName, const std::function<void()>& handler) {
  handler();
  ShowCanvasChanges(traceName && std::string_view(traceName) == "tick");
  if (traceName) TraceEvent(traceName);
}

void TFormWindow::AfterFirstActivation(std::function<void()> action) {
  if (firstActivationDone_)
    action();
  else
    afterFirstActivation_.push_back(std::move(action));
}

// The DIB takes what the canvas drew; the window shows it at once after a
// tick (the tick's message is the loop's lowest in priority anyway), else
// with the next WM_PAINT.
void TFormWindow::ShowCanvasChanges(bool now) {
  const std::vector<RECT> changed = view_->TakeChanges();
  if (changed.empty()) return;
  for (const RECT& rect : changed) InvalidateRect(window_, &rect, FALSE);
  if (now) UpdateWindow(window_);
}

void TFormWindow::OnPaint(HWND hwnd) {
  ShowCanvasChanges(false);  // a paint shows the canvas as it is now
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  view_->Paint(dc, paint.rcPaint);
  PaintKeyCursor(dc);
  touch_->PaintHint(dc);
  EndPaint(hwnd, &paint);
}

void TFormWindow::OnSize(HWND, UINT state, int cx, int cy) {
  if (state == SIZE_MINIMIZED) return;
  view_->FitCanvas(cx, cy);
  TrackOuterGeometry();
}

void TFormWindow::OnMove(HWND, int, int) {
  TrackOuterGeometry();
}

// The outer size in canvas pixels: what the clearing rectangle reaches.
void TFormWindow::TrackOuterGeometry() {
  RECT outer{};
  if (!GetWindowRect(window_, &outer) || IsIconic(window_)) return;
  const int q = view_->Quarters();
  form_.Left = outer.left;
  form_.Top = outer.top;
  form_.Width = ((outer.right - outer.left) * QuartersPerWhole + q - 1) / q;
  form_.Height = ((outer.bottom - outer.top) * QuartersPerWhole + q - 1) / q;
}

// For a test under wine, which frames no window itself: where Windows has
// the outer window and the client area, in screen pixels.
void TFormWindow::TraceGeometry() const {
  RECT outer{}, client{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &client);
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  MENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  if (!GetMenuBarInfo(window_, OBJID_MENU, 0, &bar)) bar.rcBar = RECT{};
  char line[200];
  std::snprintf(line, sizeof line,
                "geometry %ld %ld %ld %ld client %ld %ld %ld %ld menubar %ld %ld %ld %ld",
                outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, origin.x,
                origin.y, client.right, client.bottom, bar.rcBar.left, bar.rcBar.top,
                bar.rcBar.right - bar.rcBar.left, bar.rcBar.bottom - bar.rcBar.top);
  TraceEvent(line);
}

void TFormWindow::OnTimer(HWND, UINT id) {
  if (id == TWindowTouch::LongPressTimerId) {
    touch_->Timer();
    return;
  }
  if (id == 0 || id > timers_.size()) return;
  TTimer* timer = const_cast<TTimer*>(timers_[id - 1]);
  Dispatch("tick", [timer] { timer->Fire(); });
}

// The form fires OnActivate the first time only; later activations (back
// from another program, after the box) are passed on all the same.
void TFormWindow::OnActivate(HWND, UINT state, HWND, BOOL minimized) {
  if (state == WA_INACTIVE || minimized) return;
  if (firstActivationDone_) {
    Dispatch(nullptr, [this] { form_.Activated(); });
    return;
  }
  firstActivationDone_ = true;
  TraceGeometry();
  Dispatch("activate", [this] { form_.Activated(); });
  for (const auto& action : std::exchange(afterFirstActivation_, {})) action();
}

BOOL TFormWindow::OnSetCursor(HWND hwnd, HWND under, UINT hitTest, UINT message) {
  if (under != hwnd || hitTest != HTCLIENT)
    return FORWARD_WM_SETCURSOR(hwnd, under, hitTest, message, DefWindowProcW);
  const bool cross = form_.Cursor.Get() == crCross;
  SetCursor(LoadCursorW(nullptr, cross ? IDC_CROSS : IDC_ARROW));
  return TRUE;
}

// The form sets its cursor in its move handler; the shape changes at once,
// not only at the next WM_SETCURSOR.
void TFormWindow::SyncCursor() {
  POINT at{};
  if (!GetCursorPos(&at) || WindowFromPoint(at) != window_) return;
  if (GetCapture() != nullptr && GetCapture() != window_) return;
  ScreenToClient(window_, &at);
  RECT client{};
  GetClientRect(window_, &client);
  if (!PtInRect(&client, at)) return;
  SetCursor(LoadCursorW(nullptr, form_.Cursor.Get() == crCross ? IDC_CROSS : IDC_ARROW));
}

// The client coordinates pass on as they are, also beyond the edges during
// a drag (the capture keeps the moves coming).
void TFormWindow::OnMouseMove(HWND, int x, int y, UINT) {
  const TPoint p = view_->CanvasPointAt(x, y);
  Dispatch(nullptr, [&] { form_.MouseMove(0, p.X, p.Y); });
}

namespace {

struct TButtonMessage {
  TMouseButton Button;
  bool Down;
};

TButtonMessage ButtonMessageOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return {TMouseButton::mbLeft, true};
    case WM_RBUTTONDOWN:
      return {TMouseButton::mbRight, true};
    case WM_MBUTTONDOWN:
      return {TMouseButton::mbMiddle, true};
    case WM_LBUTTONUP:
      return {TMouseButton::mbLeft, false};
    case WM_RBUTTONUP:
      return {TMouseButton::mbRight, false};
    default:
      return {TMouseButton::mbMiddle, false};
  }
}

}  // namespace

// A press captures the mouse until every button is up again, so that a drag
// past the window's edge still reaches the form.
void TFormWindow::OnButton(HWND hwnd, UINT message, int x, int y) {
  const TButtonMessage button = ButtonMessageOf(message);
  const TPoint p = view_->CanvasPointAt(x, y);
  if (button.Down) {
    SetFocus(hwnd);
    if (buttonsDown_++ == 0) SetCapture(hwnd);
    SetKeyboardInUse(false);
    Dispatch("press", [&] { form_.MouseDown(button.Button, 0, p.X, p.Y); });
    return;
  }
  Dispatch("release", [&] { form_.MouseUp(button.Button, 0, p.X, p.Y); });
  if (buttonsDown_ > 0 && --buttonsDown_ == 0) ReleaseCapture();
}

void TFormWindow::OnKey(HWND, UINT vk, BOOL, int, UINT) {
  if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) return;
  TShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  SetKeyboardInUse(true);
  Dispatch("key", [&] { form_.KeyDown(static_cast<TKeyCode>(vk), shift); });
}

// Posted before the box is made, so dispatched by the box's own loop once
// the box is shown.
void TFormWindow::NoteBoxOpening() {
  PostMessageW(window_, BoxShownMessage, 0, 0);
}

void TFormWindow::RequestClose() {
  PostMessageW(window_, WM_CLOSE, 0, 0);
}

void TFormWindow::DescriptionChanged() {
  NotifyDescriptionChanged(window_);
}

void TFormWindow::Announce(const std::string& text) {
  AnnounceThrough(accessible_, window_, text);
}

void TFormWindow::OnDestroy(HWND) {
  ReleaseDrawingAccessible(accessible_);
  window_ = nullptr;
  PostQuitMessage(0);
}

}  // namespace platform::win32
