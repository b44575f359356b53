// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/versuch_panel.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/chain.h"
#include "programs/scene_speech.h"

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

TPanelControl CopyButton(std::string id, std::string caption, platform::TKeyCode key,
                         std::string copies, bool enabled) {
  return {.Kind = TPanelKind::Button,
          .Id = std::move(id),
          .Caption = std::move(caption),
          .Key = key,
          .Enabled = enabled,
          .Copies = std::move(copies)};
}

// The phase as the drawing lays the pointer: its whole degree modulo 360.
std::int32_t DegreeOf(std::int32_t phase) {
  return (phase % 360 + 360) % 360;
}

TPanelControl ChainTable(core::TScene& scene, std::int32_t slot) {
  TPanelControl table{.Kind = TPanelKind::Table,
                      .Id = "chain",
                      .Caption = "Zeigerkette",
                      .Columns = {"Element", "Phase in Grad"}};
  if (slot == 0) {
    table.Summary = "Keine Zeigerkette: kein Zielpunkt gewählt.";
    return table;
  }
  const core::TZeiger& target = scene.ZeigerTable[static_cast<std::size_t>(slot)];
  const std::vector<std::int32_t>& phases = scene.ChainPhases.Phases(
      *scene.Program, scene.Gitter, scene.ZeigerTable[0].Position, target.Position);
  for (std::size_t k = 0; k < phases.size(); ++k)
    table.Rows.push_back({std::to_string(k + 1), std::to_string(DegreeOf(phases[k]))});
  table.Caption = "Zeigerkette von Zielpunkt " + std::to_string(slot);
  table.Summary = "Zielpunkt " + std::to_string(slot) + ": " + std::to_string(phases.size()) +
                  " Zeiger, Resultierende " + std::to_string(ResultantSharePercent(scene, target)) +
                  " Prozent der größten Länge.";
  return table;
}

TPanelControl ScreenPlot(const TVersuchState& state, const core::TScene& scene) {
  TPanelControl plot{.Kind = TPanelKind::Plot,
                     .Id = "curve",
                     .Caption = "Schirmkurve",
                     .Visible = state.ScreenShown,
                     .AxisCaption = "y in Pixel"};
  if (state.ScreenSlot == 0) {
    plot.Summary = "Keine Schirmkurve: kein Zielpunkt gesetzt.";
    return plot;
  }
  const core::TPoint target =
      scene.ZeigerTable[static_cast<std::size_t>(state.ScreenSlot)].Position;
  plot.Summary = "Relative Intensität längs des Schirms bei x " + std::to_string(target.X) +
                 ", Zielpunkt " + std::to_string(state.ScreenSlot) + " bei y " +
                 std::to_string(target.Y) + ".";
  return plot;
}

}  // namespace

std::int32_t TargetSlotOrNone(const core::TScene& scene, std::int32_t slot) {
  if (!scene.IsReset || slot <= 0 || slot >= core::SlotCount) return 0;
  return scene.ZeigerTable[static_cast<std::size_t>(slot)].Kind == core::TZeigerKind::Target ? slot
                                                                                             : 0;
}

platform::TPanel VersuchPanel(const TVersuchState& state, core::TScene& scene) {
  const std::int32_t tableSlot = TargetSlotOrNone(scene, state.TableSlot);
  TPanelControl curve = ScreenPlot(state, scene);
  const bool curveCopyable = state.ScreenShown && !curve.Samples.empty();
  platform::TPanel panel{.Title = "Versuch"};
  panel.Controls.push_back(Toggle("intensity", "Intensität", IntensityKey, state.IntensityShown));
  panel.Controls.push_back(Toggle("screen", "Schirm", ScreenKey, state.ScreenShown));
  panel.Controls.push_back(std::move(curve));
  panel.Controls.push_back(
      CopyButton("copy-curve", "Kurve kopieren", CopyCurveKey, "curve", curveCopyable));
  panel.Controls.push_back(ChainTable(scene, tableSlot));
  panel.Controls.push_back(
      CopyButton("copy-chain", "Tabelle kopieren", CopyTableKey, "chain", tableSlot != 0));
  return panel;
}

std::string TableAsText(const platform::TPanelControl& table) {
  if (table.Rows.empty()) return {};
  auto line = [](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
    return text + "\n";
  };
  std::string text = line(table.Columns);
  for (const auto& row : table.Rows) text += line(row);
  return text;
}

std::string CurveAsText(const platform::TPanelControl& plot) {
  if (plot.Samples.empty()) return {};
  std::string text = "y\tIntensität\n";
  for (std::size_t y = 0; y < plot.Samples.size(); ++y)
    text += std::to_string(y) + "\t" + DecimalComma(plot.Samples[y], 4) + "\n";
  return text;
}

std::string DecimalComma(double value, std::int32_t decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(decimals), value);
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

}  // namespace programs
