// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The arrangement of the running scene: element counts, spacing and
// wavelength, set from the panel, by "Standard" or by a prepared experiment.
#include <optional>

#include "core/animation.h"
#include "programs/experiments.h"
#include "programs/program_window.h"
#include "programs/scene_speech.h"

namespace programs {

bool TProgramWindow::SetExperiment(const core::TExperiment& experiment) {
  if (core::FirstFieldOutOfRange(*Scene.Program, experiment) != core::TExperimentField::None)
    return false;
  if (experiment == Scene.Experiment) return true;
  core::ChangeExperiment(Scene, Canvas, experiment);
  UpdatePanel();  // the map, the curve and the table follow; so do the fields
  UpdateDescription();
  Announce(ExperimentSummary(*Scene.Program, experiment));
  return true;
}

void TProgramWindow::ResetExperiment() {
  SetExperiment(core::DefaultExperiment(*Scene.Program));
}

bool TProgramWindow::ExperimentInput(std::string_view id, double value) {
  if (id == "standard") {
    ResetExperiment();
    return true;
  }
  if (id == "prepared") {
    // 0 is "eigener Aufbau": nothing to open.
    const auto count = static_cast<double>(PreparedExperiments(*Scene.Program).size());
    if (!(value >= 1 && value <= count) || value != static_cast<double>(static_cast<int>(value)))
      return false;
    return OpenPreparedExperiment(static_cast<std::size_t>(value) - 1).Applied;
  }
  const std::optional<core::TExperiment> experiment =
      ExperimentWithField(*Scene.Program, Scene.Experiment, id, value);
  return experiment && SetExperiment(*experiment);
}

TProgramWindow::TApplyResult TProgramWindow::OpenPreparedExperiment(std::size_t index) {
  const auto prepared = PreparedExperiments(*Scene.Program);
  if (index >= prepared.size())
    return {false, "Diesen Versuch gibt es nicht.", "no such experiment"};
  return ApplySceneText(prepared[index].SceneText);
}

}  // namespace programs
