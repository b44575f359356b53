// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// A scene as text, taken from the window and applied to it. Applying runs
// the window's own restart and then the same mouse presses through the same
// editing that a user would make right after it, so slots, mouse state and
// every later picture are those of the mouse route.
#include "core/scene_text.h"
#include "programs/program_window.h"

namespace programs {
namespace {

using core::TButton;
using core::THover;

constexpr THover NothingUnderMouse{0, core::TCursorShape::Arrow};
// The hover record after a move onto slot 1.
constexpr THover OnSlotOne{1, core::TCursorShape::Cross};

// A press and its release at the same point.
void Click(core::TScene& scene, platform::TCanvas& canvas, const THover& hover, TButton button,
           platform::TPoint at) {
  core::MouseDown(scene, canvas, hover, button, at.X, at.Y);
  core::MouseUp(scene, canvas, at.X, at.Y);
}

// The presses that make the record's scene after a restart: a left click at
// the source; in Quarnet, which puts the mirror target into slot 1 with
// it, slot 1 then dragged to the first target (or deleted when the scene
// has no target); right clicks on empty spots for the other targets, each
// taking the next free slot. Returns what the window's hover record shows
// after the last press.
THover ReplayPresses(core::TScene& scene, platform::TCanvas& canvas,
                     const core::TSceneRecord& record) {
  THover hover = NothingUnderMouse;
  std::size_t placed = 0;
  if (record.Source) {
    Click(scene, canvas, hover, TButton::Left, *record.Source);
    if (scene.Program->SetsMirrorTarget) {
      const platform::TPoint mirror = scene.ZeigerTable[1].Position;
      hover = OnSlotOne;
      if (record.Targets.empty()) {
        Click(scene, canvas, hover, TButton::Right, mirror);
      } else if (record.Targets[0] != mirror) {
        core::MouseDown(scene, canvas, hover, TButton::Left, mirror.X, mirror.Y);
        core::MouseUp(scene, canvas, record.Targets[0].X, record.Targets[0].Y);
      }
      placed = record.Targets.empty() ? 0 : 1;
    }
  }
  for (; placed < record.Targets.size(); ++placed) {
    hover = NothingUnderMouse;
    Click(scene, canvas, hover, TButton::Right, record.Targets[placed]);
  }
  return hover;
}

}  // namespace

std::string TProgramWindow::SceneText() const {
  core::TSceneRecord record = core::SceneRecordOf(Scene);
  record.IntensityShown = versuch_.IntensityShown;
  record.ScreenShown = versuch_.ScreenShown;
  return core::WriteSceneText(*Scene.Program, record);
}

TProgramWindow::TApplyResult TProgramWindow::ApplySceneText(std::string_view text) {
  const core::TSceneTextResult read = core::ReadSceneText(text, *Scene.Program);
  if (!read.Ok()) {
    return {false, core::SceneTextMessageGerman(read, *Scene.Program),
            core::SceneTextMessageEnglish(read, *Scene.Program)};
  }
  // The text's arrangement (the program's own when it names none) before
  // the restart, which builds its grating and wipes the drawing area.
  core::ApplyExperiment(Scene,
                        read.Scene.Experiment.value_or(core::DefaultExperiment(*Scene.Program)));
  FormActivate(this);
  // The mouse state as a fresh window has it, whatever a press or drag in
  // progress left: the result depends on the text and the window size only.
  Scene.MouseMode = core::TMouseMode::SetSource;
  Scene.SelectedIndex = 0;
  Scene.MousePos = {};
  SetHover(ReplayPresses(Scene, Canvas, read.Scene));
  // The screen and the table follow the target set last, as after the presses.
  for (std::int32_t slot = core::SlotCount - 1; slot > 0; --slot)
    if (TargetSlotOrNone(Scene, slot) != 0) {
      TargetTouched(slot);
      break;
    }
  // The text's view: map and curve switched on where it says so; a text
  // without them (every version 1 text, a prepared experiment) leaves the
  // view as the teacher has it.
  if (read.Scene.IntensityShown) SetIntensityShown(true);
  if (read.Scene.ScreenShown) SetScreenShown(true);
  UpdatePanel();
  UpdateDescription();
  Announce("Szene übernommen");
  return {true, "", ""};
}

}  // namespace programs
