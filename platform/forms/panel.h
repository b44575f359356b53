// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_keys.h"

namespace platform {

// A tool panel beside a form, as data: a list of controls of a few kinds
// that every host shows with its own widgets, in list order, the way it
// shows the menus. The form owns the panel's state; a host only shows the
// controls, passes their input back by Id and shows them again when the
// form reports a change (TFormHost::PanelChanged).

enum class TPanelKind : std::uint8_t {
  Toggle,  // a check box: Checked
  Number,  // a number field: Value within Min..Max in steps of Step
  Button,  // a push button; one with Copies puts that control's text on the clipboard
  Choice,  // a drop-down: Choices, the chosen one's index in Value
  Plot,    // a small curve: Samples, Marks along it
  Table,   // a table: Columns, Rows of cell texts
};

// A place marked on a plot: X from 0 (first sample) to 1 (last), its label.
struct TPlotMark {
  double X = 0;
  std::string Label{};
  bool Emphasized = false;  // the place the plot is about (the target), not a landmark
  friend bool operator==(const TPlotMark&, const TPlotMark&) = default;
};

struct TPanelControl {
  TPanelKind Kind = TPanelKind::Toggle;
  std::string Id{};       // stable: what input and tests name it by
  std::string Caption{};  // German
  // The letter that works the control, in the panel and on the drawing;
  // 0 for none (a plot or a table).
  TKeyCode Key = 0;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  double Value = 0, Min = 0, Max = 0, Step = 1;
  std::int32_t Decimals = 0;  // digits a number field shows after the comma
  std::vector<std::string> Choices{};
  std::string Copies{};  // a button: the Id of the control whose text it copies
  // A plot: values from 0 to 1 at equal steps, and its marks.
  std::vector<double> Samples{};
  std::vector<TPlotMark> Marks{};
  std::string AxisCaption{};  // what runs along the samples, in German
  // A table.
  std::vector<std::string> Columns{};
  std::vector<std::vector<std::string>> Rows{};
  // What a screen reader reads for a plot or a table besides its cells: one
  // or two sentences that say what it shows.
  std::string Summary{};
  friend bool operator==(const TPanelControl&, const TPanelControl&) = default;
};

struct TPanel {
  std::string Title{};
  std::vector<TPanelControl> Controls{};
  const TPanelControl* Find(std::string_view id) const {
    for (const TPanelControl& control : Controls)
      if (control.Id == id) return &control;
    return nullptr;
  }
};

// A shade picture the size of the drawing that a host shows under the
// canvas: where a canvas pixel is white the shade shows through.
struct TUnderlay {
  bool Shown = false;
  std::int32_t Width = 0, Height = 0;
  const std::uint32_t* Shades = nullptr;  // 0x00RRGGBB, Width per row
  // How far its computation is: 0 under way, 1 a coarse picture covers the
  // drawing, 2 complete (for the hosts' timings).
  std::int32_t Level = 0;
};

// What a form offers to a host's tool panel. A host finds it on the form
// (dynamic_cast), like the scene exchange.
class TPanelExchange {
 public:
  virtual const TPanel& Panel() const = 0;
  // The host shows the panel or has hidden it.
  virtual void SetPanelOpen(bool open) = 0;
  // Input to the control with that Id: a toggle set to value != 0, a number
  // or a choice set to value, a button pressed (value unused). False, and
  // nothing changes, for an unknown Id, a value out of range or a control
  // that takes no input.
  virtual bool PanelInput(std::string_view id, double value) = 0;
  // The control whose Key is key, worked as by its input (a toggle flips):
  // false when no control has that key.
  virtual bool PanelKey(TKeyCode key) = 0;
  // The text a copy button puts on the clipboard for the control it copies:
  // tab-separated, with decimal commas; empty when there is nothing to copy.
  virtual std::string PanelCopyText(std::string_view id) const = 0;

  // The picture under the canvas, and one small step of its computation,
  // which a host runs while it is idle: true while more steps are to come.
  virtual TUnderlay Underlay() const = 0;
  virtual bool StepUnderlay() = 0;

 protected:
  ~TPanelExchange() = default;
};

}  // namespace platform
