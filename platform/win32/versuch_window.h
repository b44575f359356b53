// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/panel.h"
// after the form model
#include "platform/win32/windows_api.h"

namespace platform::win32 {

class TFormWindow;

// The form's tool panel in a tool window of its own, owned by the main
// window: one plain Win32 control per control of the panel's description,
// in its order, top to bottom, kept in step with the form whenever it
// reports a change. Input goes back through the main window's dispatch, so
// that what the form draws is shown.
class TVersuchWindow {
 public:
  TVersuchWindow(TFormWindow& owner, TPanelExchange& exchange);
  ~TVersuchWindow();
  TVersuchWindow(const TVersuchWindow&) = delete;
  TVersuchWindow& operator=(const TVersuchWindow&) = delete;

  HWND Handle() const { return window_; }
  bool Shown() const { return IsWindowVisible(window_) != FALSE; }
  void Show(bool show);
  // Shows the panel's current state: controls for new entries, values and
  // texts for all, the visible ones stacked again.
  void Sync();
  // Called by the message loop for the tool window's messages before they
  // are translated: F2 and Escape close it, the controls' letters work
  // them, Tab and the arrows move between them. True: done.
  bool PreTranslate(MSG& message);

 private:
  // One control of the description as shown: its label (for the kinds
  // that have one), its window and, for a number, the up-down beside it.
  struct TShown {
    std::string Id;
    TPanelKind Kind;
    HWND Label = nullptr, Main = nullptr, Spin = nullptr;
  };
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Create(const TPanelControl& control);
  void ShowValues(TShown& shown, const TPanelControl& control);
  void Place();
  void OnCommand(int index, UINT code);
  void StepNumber(std::size_t index, int delta);
  void EnterNumber(std::size_t index);
  void Input(const std::string& id, double value);

  TFormWindow& owner_;
  TPanelExchange& exchange_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  std::vector<TShown> shown_;  // control id - FirstControlId
  bool syncing_ = false;       // values set by Sync are not the user's input
};

// The painted curve of a plot control and the rows of a table control
// (versuch_controls.cpp).
HWND CreatePlotControl(HWND parent, int id);
void ShowPlot(HWND plot, const TPanelControl& control);
HWND CreateTableControl(HWND parent, int id);
void ShowTable(HWND table, const TPanelControl& control);

}  // namespace platform::win32
