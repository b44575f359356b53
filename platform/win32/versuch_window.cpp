// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/versuch_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/display/input_shortcuts.h"
#include "platform/win32/form_window.h"
#include "platform/win32/key_names.h"
#include "platform/win32/wide_text.h"
// after the form model
#include <commctrl.h>

namespace platform::win32 {

namespace {

// Builds and runs a tool window whose controls mirror a TPanel. Sync carries state from the form
// to the screen: it creates controls for new entries, shows their values and stacks the visible
// ones. Input takes the other way: WM_COMMAND, WM_NOTIFY and keys lead through OnCommand,
// StepNumber or EnterNumber to Input, which dispatches to the form and syncs again, so the form's
// values remain the authority. An entry's index in shown_ plus FirstControlId is its control id,
// which ties both directions together. While syncing_ is set, notifications caused by Sync itself
// are not sent back as input.
constexpr wchar_t WindowClassName[] = L"BqVersuchWindow";
constexpr int FirstControlId = 100;
// The layout in pixels: the client width, the margin around and between
// the controls, and each kind's height.
constexpr int ClientWidth = 380, Margin = 10, Gap = 6, LabelHeight = 18;
constexpr int ToggleHeight = 22, ButtonHeight = 26, FieldHeight = 24;
constexpr int PlotHeight = 150, TableHeight = 210, ChoiceDropHeight = 200;
constexpr int FieldWidth = 140;

// Toggles and buttons carry the caption in their own text; these kinds can't, and get a static
// text above them.
bool HasLabel(TPanelKind kind) {
  return kind == TPanelKind::Number || kind == TPanelKind::Choice || kind == TPanelKind::Plot ||
         kind == TPanelKind::Table;
}

int MainHeight(TPanelKind kind) {
  switch (kind) {
    case TPanelKind::Toggle:
      return ToggleHeight;
    case TPanelKind::Button:
      return ButtonHeight;
    case TPanelKind::Number:
    case TPanelKind::Choice:
      return FieldHeight;
    case TPanelKind::Plot:
      return PlotHeight;
    case TPanelKind::Table:
      return TableHeight;
  }
  return FieldHeight;
}

// A caption with the letter that works the control: "Intensität (I)".
std::wstring CaptionWithKey(const TPanelControl& control) {
  std::string text = control.Caption;
  // Other key values, such as 0 for none, leave the caption as it is.
  if (control.Key >= 'A' && control.Key <= 'Z') text += std::string(" (") + char(control.Key) + ")";
  return Widen(text);
}

// A number as the field shows it: its decimals, with a decimal comma.
std::wstring NumberText(double value, int decimals) {
  char text[64];
  // The precision is held to 0 to 9 and the output to the buffer. With 2 decimals, 1.5 becomes
  // "1.50" and then "1,50".
  std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 9), value);
  for (char* c = text; *c; ++c)
    if (*c == '.') *c = ',';
  return Widen(text);
}

// The field's text as a number (comma or point); false when it is none.
bool ParseNumber(const std::wstring& text, double& value) {
  // "2,5 " is read as 2.5, as trailing spaces are skipped; "2,5x" stops at the x and is refused.
  // The range is not tested here. The value is overwritten even when the result is false.
  std::string narrow = Narrow(text);
  std::replace(narrow.begin(), narrow.end(), ',', '.');
  char* end = nullptr;
  value = std::strtod(narrow.c_str(), &end);
  while (end && *end == ' ') ++end;
  return !narrow.empty() && end && *end == '\0';
}

std::wstring WindowText(HWND window) {
  // One unit more than the length, as GetWindowTextW also writes a terminator; the resize to the
  // count it returns cuts that off again.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

// The font Windows uses in message boxes. The caller owns the handle and must delete it.
HFONT MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace

// The font is made before the body runs, because Sync creates controls and Create hands it to
// them. The window starts hidden; Show brings it up.
TVersuchWindow::TVersuchWindow(TFormWindow& owner, TPanelExchange& exchange)
    : owner_(owner), exchange_(exchange), font_(MessageFont()) {
  static const bool registered = [] {
    // Registers the list view and up-down classes, which must exist before Create makes such
    // controls.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TVersuchWindow::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
  // The height of 200 is provisional, as Place fits it to the controls. The last argument hands
  // this object to WindowProc.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT, WindowClassName,
                            Widen(exchange.Panel().Title).c_str(), WS_CAPTION | WS_SYSMENU,
                            CW_USEDEFAULT, CW_USEDEFAULT, ClientWidth, 200, owner.Handle(), nullptr,
                            GetModuleHandleW(nullptr), this);
  Sync();
}

TVersuchWindow::~TVersuchWindow() {
  // The window goes first, and its child controls with it, as they use the font until then.
  if (window_) DestroyWindow(window_);
  DeleteObject(font_);
}

LRESULT CALLBACK TVersuchWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    // WM_NCCREATE brings the pointer given to CreateWindowExW; it is kept with the window for the
    // messages that follow.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TVersuchWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // window_ is set only when CreateWindowExW has returned, so messages sent during creation take
  // the default path and don't reach a half-built object.
  if (self && self->window_ == hwnd) return self->HandleMessage(message, wParam, lParam);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT TVersuchWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:  // the close box hides it; the main window owns it
      Show(false);
      return 0;
    case WM_COMMAND:
      // An id below FirstControlId gives a negative index, which OnCommand turns away.
      OnCommand(LOWORD(wParam) - FirstControlId, HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // The subtraction is unsigned: an id below FirstControlId wraps to a huge index and fails
      // the size test.
      const auto index = static_cast<std::size_t>(header->idFrom - FirstControlId);
      if (header->code == UDN_DELTAPOS && index < shown_.size()) {
        // The sign is turned because an up-down with its default range counts downwards for its
        // upper arrow. It shares the id of its field, so the index is the number's own.
        StepNumber(index, -reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        return 1;  // the value is the form's: the up-down keeps none
      }
      return 0;
    }
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void TVersuchWindow::Sync() {
  // Hiding or disabling a field that has the focus can make it report a loss of focus; the flag
  // keeps EnterNumber from taking that as the end of typing.
  syncing_ = true;
  const TPanel& panel = exchange_.Panel();
  for (const TPanelControl& control : panel.Controls) {
    // Entries are matched by Id, not by position. shown_ is only ever appended to, so indexes and
    // control ids stay valid.
    auto found = std::find_if(shown_.begin(), shown_.end(),
                              [&](const TShown& s) { return s.Id == control.Id; });
    if (found == shown_.end()) {
      Create(control);
      // Create appends to the vector, which may move its elements, so the iterator is taken anew.
      found = shown_.end() - 1;
    }
    ShowValues(*found, control);
  }
  Place();
  syncing_ = false;
}

void TVersuchWindow::Create(const TPanelControl& control) {
  // Taken before the entry is appended: the third control gets index 2 and id 102.
  const int id = FirstControlId + static_cast<int>(shown_.size());
  const auto menuId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  TShown shown{control.Id, control.Kind};
  // The label comes first: readers name a field by the text before it.
  if (HasLabel(control.Kind))
    shown.Label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT, 0, 0, 0, 0, window_,
                                  nullptr, instance, nullptr);
  // Created without WS_VISIBLE and with no size; ShowValues and Place supply both. Creation order
  // is also the Tab order.
  const DWORD child = WS_CHILD | WS_TABSTOP;
  switch (control.Kind) {
    case TPanelKind::Toggle:
      shown.Main = CreateWindowExW(0, L"BUTTON", L"", child | BS_AUTOCHECKBOX, 0, 0, 0, 0, window_,
                                   menuId, instance, nullptr);
      break;
    case TPanelKind::Button:
      shown.Main = CreateWindowExW(0, L"BUTTON", L"", child | BS_PUSHBUTTON, 0, 0, 0, 0, window_,
                                   menuId, instance, nullptr);
      break;
    case TPanelKind::Number:
      shown.Main = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", child | ES_AUTOHSCROLL, 0, 0, 0,
                                   0, window_, menuId, instance, nullptr);
      shown.Spin = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | UDS_ALIGNRIGHT | UDS_ARROWKEYS,
                                   0, 0, 0, 0, window_, menuId, instance, nullptr);
      SendMessageW(shown.Spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(shown.Main), 0);
      break;
    case TPanelKind::Choice:
      shown.Main = CreateWindowExW(0, WC_COMBOBOXW, L"", child | CBS_DROPDOWNLIST | WS_VSCROLL, 0,
                                   0, 0, 0, window_, menuId, instance, nullptr);
      break;
    case TPanelKind::Plot:
      shown.Main = CreatePlotControl(window_, id);
      break;
    case TPanelKind::Table:
      shown.Main = CreateTableControl(window_, id);
      break;
  }
  for (HWND part : {shown.Label, shown.Main})
    if (part) SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  shown_.push_back(shown);
}

void TVersuchWindow::ShowValues(TShown& shown, const TPanelControl& control) {
  const std::wstring caption = CaptionWithKey(control);
  // Shown without activation, so that an update from the form doesn't take the keyboard away.
  const int show = control.Visible ? SW_SHOWNA : SW_HIDE;
  for (HWND part : {shown.Label, shown.Main, shown.Spin})
    if (part) {
      ShowWindow(part, show);
      EnableWindow(part, control.Enabled);
    }
  if (shown.Label) SetWindowTextW(shown.Label, caption.c_str());
  switch (control.Kind) {
    case TPanelKind::Toggle:
      SetWindowTextW(shown.Main, caption.c_str());
      SendMessageW(shown.Main, BM_SETCHECK, control.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case TPanelKind::Button:
      SetWindowTextW(shown.Main, caption.c_str());
      break;
    case TPanelKind::Number:
      // A field with the focus keeps its text, or an update from the form would wipe out what is
      // being typed. An empty one is filled even then.
      if (GetFocus() != shown.Main || WindowText(shown.Main).empty())
        SetWindowTextW(shown.Main, NumberText(control.Value, control.Decimals).c_str());
      break;
    case TPanelKind::Choice:
      // Clearing the list also clears the selection, so the selection is set after the entries are
      // added. The list is unsorted, hence Value is the position in Choices: 2 selects the third.
      SendMessageW(shown.Main, CB_RESETCONTENT, 0, 0);
      for (const std::string& choice : control.Choices)
        SendMessageW(shown.Main, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(choice).c_str()));
      SendMessageW(shown.Main, CB_SETCURSEL, static_cast<WPARAM>(control.Value), 0);
      break;
    case TPanelKind::Plot:
      SetWindowTextW(shown.Main, Widen(control.Caption).c_str());
      ShowPlot(shown.Main, control);
      break;
    case TPanelKind::Table:
      ShowTable(shown.Main, control);
      break;
  }
}

// The visible controls stacked in their order; the window's height fits them.
void TVersuchWindow::Place() {
  // A toggle followed by a number: the toggle is at 10, the label at 38, the field at 56, and y
  // ends at 86. The client height is then 86 + 10 - 6 = 90, the last gap giving way to the margin.
  int y = Margin;
  const int width = ClientWidth - 2 * Margin;
  for (const TShown& shown : shown_) {
    // IsWindowVisible would also ask the parents and skip every control while the tool window is
    // hidden; the style bit tells the control's own state.
    if (!(GetWindowLongW(shown.Main, GWL_STYLE) & WS_VISIBLE)) continue;  // parent may be hidden
    if (shown.Label) {
      MoveWindow(shown.Label, Margin, y, width, LabelHeight, FALSE);
      y += LabelHeight;
    }
    const int height = MainHeight(shown.Kind);
    const bool narrow = shown.Kind == TPanelKind::Number || shown.Kind == TPanelKind::Choice;
    // A combo box's height includes its dropped list, so it is given 24 + 200 pixels, while y
    // moves on by the closed height alone.
    const int drop = shown.Kind == TPanelKind::Choice ? ChoiceDropHeight : 0;
    MoveWindow(shown.Main, Margin, y, narrow ? FieldWidth : width, height + drop, FALSE);
    // The up-down takes its place and its share of the field's width when the buddy is set, so
    // this is repeated after each move, which has restored the full width.
    if (shown.Spin) SendMessageW(shown.Spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(shown.Main), 0);
    y += height + Gap;
  }
  RECT outer{0, 0, ClientWidth, y + Margin - Gap};
  // Turns the client size into the outer size SetWindowPos expects, using the styles the window
  // really has.
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The moves above didn't repaint, so the whole window is redrawn once here.
  InvalidateRect(window_, nullptr, TRUE);
}

void TVersuchWindow::OnCommand(int index, UINT code) {
  if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
  const TShown& shown = shown_[static_cast<std::size_t>(index)];
  // The kind is tested with the code, since the control classes reuse the same code numbers. An
  // auto check box has already flipped when it reports the click, so the state read is the new
  // one.
  if (shown.Kind == TPanelKind::Toggle && code == BN_CLICKED)
    Input(shown.Id, SendMessageW(shown.Main, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
  else if (shown.Kind == TPanelKind::Button && code == BN_CLICKED)
    Input(shown.Id, 0);
  else if (shown.Kind == TPanelKind::Choice && code == CBN_SELCHANGE)
    Input(shown.Id, static_cast<double>(SendMessageW(shown.Main, CB_GETCURSEL, 0, 0)));
  else if (shown.Kind == TPanelKind::Number && code == EN_KILLFOCUS)
    EnterNumber(static_cast<std::size_t>(index));
}

void TVersuchWindow::StepNumber(std::size_t index, int delta) {
  const TPanelControl* control = exchange_.Panel().Find(shown_[index].Id);
  if (!control) return;
  // With value 9.8, step 0.5 and maximum 10, one step up gives 10.3, held to 10. A further step
  // changes nothing and sends nothing. Min must not exceed Max.
  const double value =
      std::clamp(control->Value + delta * control->Step, control->Min, control->Max);
  if (value != control->Value) Input(control->Id, value);
}

// What was typed into a number field, once it is left or Return is pressed;
// a text that is no number in range shows the form's value again.
void TVersuchWindow::EnterNumber(std::size_t index) {
  const TPanelControl* control = exchange_.Panel().Find(shown_[index].Id);
  double value = 0;
  if (!control || syncing_) return;
  // An unchanged value isn't sent, but its text is written again in the standard form: "2,50"
  // becomes "2,5" with one decimal.
  if (ParseNumber(WindowText(shown_[index].Main), value) && value != control->Value)
    Input(control->Id, value);
  else
    SetWindowTextW(shown_[index].Main, NumberText(control->Value, control->Decimals).c_str());
}

// The form answers with PanelChanged when it took the input; Sync again
// shows its values also when it refused it.
void TVersuchWindow::Input(const std::string& id, double value) {
  if (syncing_) return;
  owner_.Dispatch("versuch", [this, &id, value] { exchange_.PanelInput(id, value); });
  Sync();
}

void TVersuchWindow::Show(bool show) {
  // Without a change of state the form isn't told again, and the window neither moves nor takes
  // the focus.
  if (show == Shown()) return;
  if (show) {
    // Right of the main window, kept inside the work area of its monitor.
    RECT owner{}, own{};
    GetWindowRect(owner_.Handle(), &owner);
    GetWindowRect(window_, &own);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner_.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const LONG width = own.right - own.left;
    // With a work area from 0 to 1920, a width of 386 and the owner ending at 1800, x is min(1810,
    // 1534) = 1534. If the window is wider than the area, the left edge wins.
    const LONG x =
        std::max(monitor.rcWork.left, std::min(owner.right + Margin, monitor.rcWork.right - width));
    SetWindowPos(window_, nullptr, x, owner.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // The keyboard lands on the first control, so that Tab reaches them all.
    if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE)) SetFocus(first);
  } else {
    ShowWindow(window_, SW_HIDE);
    SetForegroundWindow(owner_.Handle());
  }
  // Told last, when Shown() already gives the new state.
  owner_.Dispatch(show ? "versuch-open" : "versuch-closed",
                  [this, show] { exchange_.SetPanelOpen(show); });
}

bool TVersuchWindow::PreTranslate(MSG& message) {
  // Messages for other windows are left to the caller.
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  if (message.message == WM_KEYDOWN) {
    const auto vk = static_cast<UINT>(message.wParam);
    wchar_t className[16] = L"";
    GetClassNameW(GetFocus(), className, 16);
    // Whether the focus is in a text field, where letters are text; PanelKeyOf is told so.
    const bool typing = lstrcmpiW(className, L"Edit") == 0;
    const std::uint32_t shift = HeldShiftState();
    const TPanelKey action = PanelKeyOf(KeyNameOf(vk), shift, typing);
    if (action.Kind == TPanelKey::TKind::Close) {
      Show(false);
      return true;
    }
    // Return in a field enters the number without leaving it, and is used up here so that the
    // dialog handling doesn't see it.
    if (vk == VK_RETURN && typing && (shift & (ssCtrl | ssAlt)) == 0) {
      for (std::size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i].Main == GetFocus()) EnterNumber(i);
      return true;
    }
    if (action.Kind == TPanelKey::TKind::Control) {
      bool used = false;
      // The answer is read right after the call, so Dispatch must have run the lambda by then. A
      // letter the form doesn't use goes on to the dialog handling.
      owner_.Dispatch("versuch",
                      [this, action, &used] { used = exchange_.PanelKey(action.Letter); });
      if (used) return true;
    }
  }
  // IsDialogMessageW translates and dispatches what it handles, so on true the caller must not
  // dispatch the message again.
  return IsDialogMessageW(window_, &message) != FALSE;
}

}  // namespace platform::win32
