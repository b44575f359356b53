// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/versuch_panel.h"

#include <algorithm>
#include <utility>

#include "programs/experiment_panel.h"
#include "programs/versuch_text.h"

namespace programs {
namespace {

using platform::TPanelControl;
using platform::TPanelKind;

TPanelControl Toggle(std::string id, std::string caption, platform::TKeyCode key, bool on) {
  return {.Kind = TPanelKind::Toggle,
          .Id = std::move(id),
          .Caption = std::move(caption),
          .Key = key,
          .Checked = on};
}

// The copies argument is the name that PanelInput hands to PanelCopyText, so it has to be one that
// is known there. A disabled button is refused by PanelInput, for its key as well as for a click.
TPanelControl CopyButton(std::string id, std::string caption, platform::TKeyCode key,
                         std::string copies, bool enabled) {
  return {.Kind = TPanelKind::Button,
          .Id = std::move(id),
          .Caption = std::move(caption),
          .Key = key,
          .Enabled = enabled,
          .Copies = std::move(copies)};
}

std::string Slot(std::int32_t slot) {
  return "Zielpunkt " + std::to_string(slot);
}

// The headings are filled in before the test for a target, so an empty table still shows its
// columns. Headings and cells have to change together: a lattice has four of each, with row and
// column, and other programs have three, with the element number.
TPanelControl ChainTable(const TVersuchData& data, const core::TScene& scene) {
  const bool lattice = scene.Program->IsLattice;
  TPanelControl table{.Kind = TPanelKind::Table, .Id = "chain", .Caption = "Zeigerkette"};
  table.Columns =
      lattice ? std::vector<std::string>{"Zeile", "Spalte"} : std::vector<std::string>{"Element"};
  table.Columns.insert(table.Columns.end(), {"Weg (Wellenlängen)", "Phase (Grad)"});
  if (data.ChainSlot == 0) {
    table.Summary = "Keine Zeigerkette: kein Zielpunkt gewählt.";
    return table;
  }
  for (const core::TChainRow& row : data.Chain.Rows) {
    std::vector<std::string> cells =
        lattice ? std::vector<std::string>{std::to_string(row.Row), std::to_string(row.Column)}
                : std::vector<std::string>{std::to_string(row.Element)};
    cells.push_back(DecimalComma(row.PathWavelengths, 3));
    cells.push_back(std::to_string(row.PhaseModulo360));
    table.Rows.push_back(std::move(cells));
  }
  table.Caption = "Zeigerkette von " + Slot(data.ChainSlot);
  table.Summary = Slot(data.ChainSlot) + ": " + std::to_string(data.Chain.Rows.size()) +
                  " Zeiger, Anteil der Resultierenden " + DecimalComma(data.Chain.Share, 4) +
                  " (Betrag der Summe im Quadrat durch die Zahl der Zeiger im Quadrat).";
  return table;
}

// The curve scaled to its highest value, so that Quarnet's faint one fills
// the plot as Brisel's does; the summary gives that value.
TPanelControl ScreenPlot(const TVersuchState& state, const TVersuchData& data,
                         const core::TScene& scene) {
  // The plot stays in the panel while the curve is off and is only marked as not visible, so the
  // controls keep their order.
  TPanelControl plot{.Kind = TPanelKind::Plot,
                     .Id = "curve",
                     .Caption = "Schirmkurve",
                     .Visible = state.ScreenShown,
                     .AxisCaption = "y in Pixel, von oben"};
  // Two values are the least that can be drawn: with a single one, last below would be 0 and the
  // marks would be divided by it.
  if (data.ScreenSlot == 0 || data.Curve.size() < 2) {
    plot.Summary = "Keine Schirmkurve: kein Zielpunkt gesetzt.";
    return plot;
  }
  // The lower bound keeps a curve of nothing but zeros from dividing by zero; its samples then
  // stay 0. The check above ensures that max_element has a value to find.
  const double peak = std::max(*std::max_element(data.Curve.begin(), data.Curve.end()), 1e-12);
  for (const double value : data.Curve) plot.Samples.push_back(value / peak);
  // Marks are placed as a fraction of the last row: with 401 values last is 400, and a mark at row
  // 100 gets X = 0.25.
  const double last = static_cast<double>(data.Curve.size() - 1);
  for (const core::TOrderMark& mark : data.Marks)
    plot.Marks.push_back({.X = mark.Y / last, .Label = std::to_string(mark.M)});
  const core::TPoint target = scene.ZeigerTable[static_cast<std::size_t>(data.ScreenSlot)].Position;
  // A target can lie above or below the rows of the curve. It then gets no mark, and the summary
  // leaves out its value, since its Y would index past the curve.
  const bool onScreen = target.Y >= 0 && target.Y <= static_cast<std::int32_t>(last);
  if (onScreen)
    plot.Marks.push_back(
        {.X = target.Y / last, .Label = "Z" + std::to_string(data.ScreenSlot), .Emphasized = true});
  std::string text = "Relative Intensität längs des Schirms bei x " + std::to_string(target.X) +
                     ", höchster Wert " + DecimalComma(peak, 4);
  if (onScreen)
    text += "; bei " + Slot(data.ScreenSlot) + ", y " + std::to_string(target.Y) + ": " +
            DecimalComma(data.Curve[static_cast<std::size_t>(target.Y)], 4);
  if (!data.Marks.empty())
    text += "; " + std::to_string(data.Marks.size()) + " Hauptmaxima mit ihrer Ordnung m markiert";
  plot.Summary = text + ".";
  return plot;
}

}  // namespace

// The range is tested before the table is read, so any number may be passed, also a remembered one
// whose target is gone. The source in slot 0 gives 0 too, which lets callers use 0 for "none".
std::int32_t TargetSlotOrNone(const core::TScene& scene, std::int32_t slot) {
  if (!scene.IsReset || slot <= 0 || slot >= core::SlotCount) return 0;
  return scene.ZeigerTable[static_cast<std::size_t>(slot)].Kind == core::TZeigerKind::Target ? slot
                                                                                             : 0;
}

// The slots in the state are only wishes: each is checked against the scene again, and a target
// deleted since gives 0 and leaves its part empty. The functions that build the panel rely on this
// and use the slots as indexes without a further test.
TVersuchData VersuchData(const TVersuchState& state, const core::TScene& scene,
                         std::int32_t height) {
  TVersuchData data;
  const core::TPoint source = scene.ZeigerTable[0].Position;
  data.ChainSlot = TargetSlotOrNone(scene, state.TableSlot);
  if (data.ChainSlot != 0)
    data.Chain =
        core::ChainTable(scene.Model, scene.Gitter, source,
                         scene.ZeigerTable[static_cast<std::size_t>(data.ChainSlot)].Position);
  // A hidden curve counts as having no slot, which saves computing it after every edit.
  data.ScreenSlot = state.ScreenShown ? TargetSlotOrNone(scene, state.ScreenSlot) : 0;
  if (data.ScreenSlot != 0) {
    // Only the target's x enters the curve, so moving it straight up or down changes its mark but
    // not the values. The maxima are worked out for the same x and from this curve, so their rows
    // fit its indexes.
    const std::int32_t x = scene.ZeigerTable[static_cast<std::size_t>(data.ScreenSlot)].Position.X;
    data.Curve = core::ScreenCurve(scene.Model, scene.Gitter, source, x, height);
    data.Marks = core::PrincipalMaxima(scene.Model, scene.Gitter, source, x, data.Curve);
  }
  return data;
}

// The data must come from VersuchData for the same scene, because the plot reads the target's
// place from the scene by the slot in the data. Nothing is kept between calls; UpdatePanel
// compares the result with the last panel to see whether the host must be told.
platform::TPanel VersuchPanel(const TVersuchState& state, const TVersuchData& data,
                              const core::TScene& scene) {
  platform::TPanel panel{.Title = "Versuch"};
  panel.Controls.push_back(Toggle("intensity", "Intensität", IntensityKey, state.IntensityShown));
  panel.Controls.push_back(Toggle("screen", "Schirm", ScreenKey, state.ScreenShown));
  panel.Controls.push_back(ScreenPlot(state, data, scene));
  panel.Controls.push_back(CopyButton("copy-curve", "Kurve kopieren", CopyCurveKey, "curve",
                                      state.ScreenShown && !data.Curve.empty()));
  panel.Controls.push_back(ChainTable(data, scene));
  panel.Controls.push_back(
      CopyButton("copy-chain", "Tabelle kopieren", CopyTableKey, "chain", data.ChainSlot != 0));
  AppendExperimentControls(panel.Controls, scene);
  return panel;
}

}  // namespace programs
