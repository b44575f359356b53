// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/experiment_panel.h"

#include <string>
#include <utility>

#include "core/scene_text.h"
#include "programs/experiments.h"

namespace programs {
namespace {

using platform::TPanelControl;
using platform::TPanelKind;

// Min, max and step are in the unit the field shows, not the one the experiment stores;
// whole-number settings pass 1 and 0 decimals.
TPanelControl NumberField(std::string id, std::string caption, double value, double min, double max,
                          double step, std::int32_t decimals) {
  return {.Kind = TPanelKind::Number,
          .Id = std::move(id),
          .Caption = std::move(caption),
          .Value = value,
          .Min = min,
          .Max = max,
          .Step = step,
          .Decimals = decimals};
}

// Finds the selected entry by writing the current scene as text and comparing it with each
// prepared text. A prepared text must therefore be spelled exactly as WriteSceneText writes that
// scene, or its entry is never marked as selected.
TPanelControl PreparedChoice(const core::TScene& scene) {
  TPanelControl choice{.Kind = TPanelKind::Choice,
                       .Id = "prepared",
                       .Caption = "Vorbereiteter Versuch",
                       .Choices = {"eigener Aufbau"}};
  const std::string shown = core::WriteSceneText(*scene.Program, core::SceneRecordOf(scene));
  const auto prepared = PreparedExperiments(*scene.Program);
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    choice.Choices.push_back(prepared[i].Name);
    // Entry 0 is the user's own arrangement, so a match at i = 1 ("Drei Spalte" in Brisel) selects
    // entry 2.
    if (shown == prepared[i].SceneText) choice.Value = static_cast<double>(i + 1);
  }
  // Max is the last entry's index, not the number of entries: five prepared experiments make six
  // choices and Max 5.
  choice.Max = static_cast<double>(prepared.size());
  return choice;
}

}  // namespace

void AppendExperimentControls(std::vector<TPanelControl>& controls, const core::TScene& scene) {
  const core::TProgramDescription& program = *scene.Program;
  const core::TExperiment& e = scene.Experiment;
  const core::TExperimentLimits l = core::ExperimentLimits(program);
  if (program.IsLattice) {
    controls.push_back(NumberField("rows", "Zeilen", e.RowCount, l.MinRows, l.MaxRows, 1, 0));
    controls.push_back(NumberField("columns", "Spalten", e.ColCount, l.MinCols, l.MaxCols, 1, 0));
  } else {
    // The same RowCount as "rows" above, under the id that ExperimentWithField accepts for a
    // program without a lattice.
    controls.push_back(NumberField("elements", "Elemente", e.RowCount, l.MinRows, l.MaxRows, 1, 0));
  }
  controls.push_back(
      NumberField("spacing", "Abstand in Pixel", e.Spacing, l.MinSpacing, l.MaxSpacing, 1, 0));
  // The experiment holds whole tenths: 45 is shown as 4.5, and ExperimentWithField multiplies by
  // ten on the way back.
  controls.push_back(NumberField("wavelength", "Wellenlänge in Pixel", e.WavelengthTenths / 10.0,
                                 l.MinWavelengthTenths / 10.0, l.MaxWavelengthTenths / 10.0, 0.1,
                                 1));
  controls.push_back({.Kind = TPanelKind::Button,
                      .Id = "standard",
                      .Caption = "Standard",
                      .Key = StandardKey,
                      .Enabled = e != core::DefaultExperiment(program)});
  controls.push_back(PreparedChoice(scene));
}

// A control added above needs its id here too. The ids of both programs pass; ExperimentWithField
// turns down a field the program lacks.
bool IsExperimentControl(std::string_view id) {
  return id == "elements" || id == "rows" || id == "columns" || id == "spacing" ||
         id == "wavelength" || id == "standard" || id == "prepared";
}

}  // namespace programs
