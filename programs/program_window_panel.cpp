// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The window base's side of the "Versuch" panel: its state, its input by
// control and by key, and the texts it copies.
#include "programs/experiment_panel.h"
#include "programs/program_window.h"
#include "programs/versuch_text.h"

namespace programs {

namespace {

const char* OnOff(bool on) {
  return on ? " an" : " aus";
}

}  // namespace

// Setting the value it already has returns early, so nothing is announced or repainted twice. The
// UnderlayChanged at the end is needed for switching off: RestartMapIfMoved, reached through
// UpdatePanel, returns at once when no map is wanted.
void TProgramWindow::SetIntensityShown(bool shown) {
  if (versuch_.IntensityShown == shown) return;
  versuch_.IntensityShown = shown;
  Announce(std::string("Intensität") + OnOff(shown));
  UpdatePanel();
  UnderlayChanged({0, 0, ClientWidth(), ClientHeight()});  // shown or hidden, and its steps
}

void TProgramWindow::SetScreenShown(bool shown) {
  if (versuch_.ScreenShown == shown) return;
  versuch_.ScreenShown = shown;
  Announce(std::string("Schirm") + OnOff(shown));
  UpdatePanel();
}

void TProgramWindow::SetPanelOpen(bool open) {
  if (versuch_.Open == open) return;
  versuch_.Open = open;
  UpdatePanel();
  UpdateDescription();
}

// A slot without a target leaves both choices as they were. The panel is not rebuilt here, so a
// caller has to run UpdatePanel afterwards, as ApplySceneText does.
void TProgramWindow::TargetTouched(std::int32_t slot) {
  if (TargetSlotOrNone(Scene, slot) == 0) return;
  versuch_.ScreenSlot = slot;
  versuch_.TableSlot = slot;
}

void TProgramWindow::UpdatePanel() {
  RestartMapIfMoved();
  data_ = VersuchData(versuch_, Scene, ClientHeight());
  platform::TPanel panel = VersuchPanel(versuch_, data_, Scene);
  // data_ is already replaced at this point, so copying uses the new numbers even when the
  // controls come out equal and the host is not told.
  if (panel.Controls == panel_.Controls) return;
  panel_ = std::move(panel);
  PanelChanged();
}

// Both id and control may point into panel_, as PanelKey passes a control's own Id. The setters
// can replace panel_ through UpdatePanel, so neither may be read after calling them.
bool TProgramWindow::PanelInput(std::string_view id, double value) {
  const platform::TPanelControl* control = panel_.Find(id);
  if (control == nullptr || !control->Visible || !control->Enabled) return false;
  if (id == "intensity") {
    SetIntensityShown(value != 0);
  } else if (id == "screen") {
    SetScreenShown(value != 0);
  } else if (IsExperimentControl(id)) {
    return ExperimentInput(id, value);
  } else if (control->Kind == platform::TPanelKind::Button && !control->Copies.empty()) {
    const std::string text = PanelCopyText(control->Copies);
    if (text.empty()) return false;
    CopyText(text);
    Announce(control->Copies == "chain" ? "Tabelle kopiert" : "Kurve kopiert");
  } else {
    return false;
  }
  return true;
}

// The first control with the key decides, even if PanelInput then refuses it as hidden or
// disabled. Key 0 matches no control.
bool TProgramWindow::PanelKey(platform::TKeyCode key) {
  for (const platform::TPanelControl& control : panel_.Controls) {
    if (control.Key != key || key == 0) continue;
    if (control.Kind == platform::TPanelKind::Toggle)
      return PanelInput(control.Id, control.Checked ? 0 : 1);
    return PanelInput(control.Id, 0);
  }
  return false;
}

std::string TProgramWindow::PanelCopyText(std::string_view id) const {
  if (id == "chain" && data_.ChainSlot != 0) return ChainTableText(Scene.Model, data_.Chain);
  if (id == "curve" && !data_.Curve.empty()) return ScreenCurveText(data_.Curve, data_.Marks);
  return {};
}

}  // namespace programs
