// SPDX-License-Identifier: GPL-3.0-or-later
// The arrangement of the running scene: element counts, spacing and
// wavelength, set from the panel, by "Standard" or by a prepared experiment.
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
  UpdateDescription();
  Announce(ExperimentSummary(*Scene.Program, experiment));
  return true;
}

void TProgramWindow::ResetExperiment() {
  SetExperiment(core::DefaultExperiment(*Scene.Program));
}

TProgramWindow::TApplyResult TProgramWindow::OpenPreparedExperiment(std::size_t index) {
  const auto prepared = PreparedExperiments(*Scene.Program);
  if (index >= prepared.size())
    return {false, "Diesen Versuch gibt es nicht.", "no such experiment"};
  return ApplySceneText(prepared[index].SceneText);
}

}  // namespace programs
