// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The parts of a form's window that are built once from the form model: the
// menu bar, the child controls and the timers.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/display/design_density.h"
#include "platform/display/zoom.h"
#include "platform/win32/event_trace.h"
#include "platform/win32/form_window.h"
#include "platform/win32/wide_text.h"
// after the form model
#include <windowsx.h>

namespace platform::win32 {

namespace {

constexpr UINT FirstCommand = 100;  // menu item ids: FirstCommand + index

COLORREF ColorRefOf(TColor color) {
  const auto rgb = static_cast<std::uint32_t>(color);  // 0x00RRGGBB
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::wstring JoinLines(const std::vector<std::string>& lines) {
  std::wstring joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += L"\r\n";
    joined += Widen(lines[i]);
  }
  return joined;
}

// The panel takes its click on the release of the left button inside it,
// and Return, Space or Escape do the same while it has the keyboard.
LRESULT CALLBACK MemoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* previous = reinterpret_cast<WNDPROC>(GetPropW(hwnd, L"BqPrevious"));
  auto* click = reinterpret_cast<std::function<void(const char*)>*>(GetPropW(hwnd, L"BqClick"));
  switch (message) {
    case WM_LBUTTONDOWN:
      SetPropW(hwnd, L"BqPressed", reinterpret_cast<HANDLE>(1));
      break;
    case WM_LBUTTONUP: {
      const bool pressed = RemovePropW(hwnd, L"BqPressed") != nullptr;
      const LRESULT result = CallWindowProcW(previous, hwnd, message, wParam, lParam);
      RECT inside{};
      GetClientRect(hwnd, &inside);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (pressed && PtInRect(&inside, at) && click) (*click)("release");
      return result;
    }
    case WM_KEYDOWN:
      if ((wParam == VK_RETURN || wParam == VK_SPACE || wParam == VK_ESCAPE) && click &&
          GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
        (*click)("key");
        return 0;
      }
      break;
    case WM_GETDLGCODE:
      return CallWindowProcW(previous, hwnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
      RemovePropW(hwnd, L"BqPrevious");
      delete click;
      RemovePropW(hwnd, L"BqClick");
      break;
    default:
      break;
  }
  return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

HFONT MakeFont(const TFont& font, int pixelHeight) {
  return CreateFontW(-std::max(1, pixelHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     font.AnsiCharset ? ANSI_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     Widen(font.Name).c_str());
}

}  // namespace

void TFormWindow::AddMenuItems(HMENU menu, const std::vector<TMenuItem*>& items) {
  for (TMenuItem* item : items) {
    if (item->Items.empty()) {
      const UINT id = FirstCommand + static_cast<UINT>(commands_.size());
      commands_.push_back(item);
      AppendMenuW(menu, MF_STRING, id, MenuCaption(item->Caption).c_str());
      continue;
    }
    // An item with a drop-down fires its click every time the drop-down
    // opens (WM_INITMENUPOPUP), whether a sub-item is chosen or not.
    HMENU dropDown = CreatePopupMenu();
    dropDowns_[dropDown] = item;
    std::vector<TMenuItem*> subItems;
    for (const auto& sub : item->Items) subItems.push_back(sub.get());
    AddMenuItems(dropDown, subItems);
    AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(dropDown),
                MenuCaption(item->Caption).c_str());
  }
}

void TFormWindow::BuildMenuBar() {
  if (!form_.Menu) return;
  HMENU bar = CreateMenu();
  AddMenuItems(bar, form_.Menu->Items);
  SetMenu(window_, bar);  // the window destroys it with itself
}

void TFormWindow::OnCommand(HWND, int id, HWND control, UINT) {
  if (control != nullptr || id < static_cast<int>(FirstCommand)) return;
  const auto index = static_cast<std::size_t>(id) - FirstCommand;
  if (index >= commands_.size()) return;
  TMenuItem* item = commands_[index];
  Dispatch("menu", [item] { item->Click(); });
}

void TFormWindow::OnInitMenuPopup(HWND, HMENU menu, UINT, BOOL systemMenu) {
  if (systemMenu) {
    TraceEvent("system menu");
    return;
  }
  const auto found = dropDowns_.find(menu);
  if (found == dropDowns_.end()) return;
  TMenuItem* item = found->second;
  Dispatch("menu", [item] { item->Click(); });
}

// Controls keep their bounds in canvas pixels; their windows cover them at
// the zoom. Designed at 120 pixels per inch, they scale to controlDpi.
void TFormWindow::CreateControls(int controlDpi) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (TControl* control : form_.Controls()) {
    control->Left = ScaleForDensity(control->Left, controlDpi);
    control->Top = ScaleForDensity(control->Top, controlDpi);
    control->Width = ScaleForDensity(control->Width, controlDpi);
    control->Height = ScaleForDensity(control->Height, controlDpi);
    const RECT at = view_->ToClient(control->BoundsRect());
    const DWORD visible = control->Visible ? WS_VISIBLE : 0;
    HWND child = nullptr;
    if (auto* memo = dynamic_cast<TMemo*>(control)) {
      memo->Font.Height = ScaleForDensity(memo->Font.Height, controlDpi);
      child = CreateWindowExW(
          WS_EX_CLIENTEDGE, L"EDIT", JoinLines(memo->Lines).c_str(),
          WS_CHILD | visible | ES_MULTILINE | (memo->ReadOnly ? ES_READONLY : 0), at.left, at.top,
          at.right - at.left, at.bottom - at.top, window_, nullptr, instance, nullptr);
      controls_[control] = {child, nullptr, &memo->Font, std::abs(memo->Font.Height)};
      memoBrush_ = CreateSolidBrush(ColorRefOf(memo->Color));
      memoColor_ = ColorRefOf(memo->Color);
      SetPropW(child, L"BqPrevious",
               reinterpret_cast<HANDLE>(GetWindowLongPtrW(child, GWLP_WNDPROC)));
      SetPropW(child, L"BqClick",
               new std::function<void(const char*)>([this, memo](const char* traceName) {
                 Dispatch(traceName, [memo] { memo->Click(); });
               }));
      SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MemoProc));
    } else if (auto* text = dynamic_cast<TStaticText*>(control)) {
      child = CreateWindowExW(0, L"STATIC", Widen(text->Caption).c_str(), WS_CHILD | visible,
                              at.left, at.top, at.right - at.left, at.bottom - at.top, window_,
                              nullptr, instance, nullptr);
      const int height = std::abs(ScaleForDensity(form_.Font.Height, controlDpi));
      controls_[control] = {child, nullptr, &form_.Font, height};
    } else {
      continue;
    }
  }
  PlaceControls();
  form_.UpdateExcludedRects();
}

// Each control covers its canvas pixels at the zoom, in its font at the zoom.
void TFormWindow::PlaceControls() {
  const int q = view_->Quarters();
  for (auto& [control, child] : controls_) {
    const RECT at = view_->ToClient(control->BoundsRect());
    MoveWindow(child.Handle, at.left, at.top, at.right - at.left, at.bottom - at.top, TRUE);
    const HFONT font = MakeFont(*child.Face, child.FontPixels * q / QuartersPerWhole);
    SetWindowFont(child.Handle, font, TRUE);
    if (child.Font) DeleteObject(child.Font);
    child.Font = font;
  }
}

// A read-only EDIT asks for its colours as a static control does.
HBRUSH TFormWindow::OnCtlColor(HWND, HDC dc, HWND control, int) {
  for (const auto& [model, child] : controls_) {
    if (child.Handle != control || !dynamic_cast<const TMemo*>(model)) continue;
    SetBkColor(dc, memoColor_);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return memoBrush_;
  }
  return FORWARD_WM_CTLCOLORSTATIC(window_, dc, control, DefWindowProcW);
}

// A shown panel takes the keyboard, so that it is read and can be closed by
// key; hidden, it hands the keyboard back to the drawing.
void TFormWindow::SyncControlVisibility(const TControl& control) {
  const auto found = controls_.find(&control);
  if (found == controls_.end()) return;
  HWND child = found->second.Handle;
  const bool hadFocus = GetFocus() == child;
  ShowWindow(child, control.Visible ? SW_SHOWNA : SW_HIDE);
  if (!dynamic_cast<const TMemo*>(&control)) return;
  if (control.Visible && GetActiveWindow() == window_)
    SetFocus(child);
  else if (!control.Visible && hadFocus)
    SetFocus(window_);
}

void TFormWindow::CreateTimers() {
  for (TTimer* timer : form_.Timers()) {
    timers_.push_back(timer);
    timerRunning_.push_back(false);
    SyncTimer(*timer);
  }
}

// SetTimer on a running timer would start its interval afresh: a running
// one is left alone. WM_TIMER is the loop's lowest message, made only when
// nothing else waits, and never queued twice.
bool TFormWindow::SyncTimer(const TTimer& timer) {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i] != &timer) continue;
    const UINT_PTR id = i + 1;
    const int interval = timer.Interval;
    const bool run = timer.Enabled && interval > 0;
    if (!run && timerRunning_[i]) {
      KillTimer(window_, id);
      TraceEvent("timer off");
    }
    if (run && !timerRunning_[i]) {
      SetTimer(window_, id, static_cast<UINT>(interval), nullptr);
      TraceEvent("timer on");
    }
    timerRunning_[i] = run;
    return true;
  }
  return false;
}

}  // namespace platform::win32
