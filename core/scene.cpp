// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/scene.h"

#include "core/phasor.h"

namespace core {

// Prepares the slot table, searches it for free or nearby slots, and puts an experiment's values
// into a scene. ResetScene calls ApplyExperiment before it builds the grating and frees the slots,
// and sets IsReset last. From then on ApplyExperiment alone can reshape the grating in place.
void InitZeiger(TZeiger& slot, TPoint p, TZeigerKind kind) {
  slot.Position = p;
  slot.Kind = kind;
  slot.LastAngle = 0;
}

bool IsShownKind(const TZeiger& slot) {
  return slot.Kind == TZeigerKind::Source || slot.Kind == TZeigerKind::Target;
}

bool IsNear(const TZeiger& slot, std::int32_t x, std::int32_t y) {
  // The offset (2, 2) gives about 2.83 and is near; (3, 0) gives exactly 3 and is not.
  return Distance({x, y}, slot.Position) < 3;
}

std::int32_t FindFreeSlot(const TZeigerTable& table) {
  for (std::int32_t i = 1; i <= TargetSlotCount; ++i)
    if (table[i].Kind == TZeigerKind::Free) return i;
  return -1;
}

std::int32_t FindSlotAt(const TZeigerTable& table, std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 1; i <= TargetSlotCount; ++i)
    if (IsNear(table[i], x, y)) return i;
  return 0;
}

void ResetScene(TScene& scene, std::int32_t clientWidth, std::int32_t clientHeight) {
  const TProgramDescription& program = *scene.Program;
  // On the first reset this sets only the experiment, Model and TargetLength, as IsReset is still
  // false. On later ones it also writes to the old grating, which is replaced just below.
  ApplyExperiment(scene, scene.Experiment);
  scene.StartPoint = {100, 100};
  scene.Gitter = TGitter{};
  // Integer division: a width of 640 gives 640 - 32 = 608.
  scene.Gitter.X = clientWidth - clientWidth / 20;
  scene.Gitter.Y = clientHeight / program.GitterYDivisor;
  scene.Gitter.Spacing = scene.Experiment.Spacing;
  scene.Gitter.RowCount = scene.Experiment.RowCount;
  scene.Gitter.ColCount = scene.Experiment.ColCount;
  for (TZeiger& slot : scene.ZeigerTable) {
    slot = TZeiger{};
    InitZeiger(slot, scene.StartPoint, TZeigerKind::Free);
  }
  scene.PhaseCount = 0;
  scene.IsReset = true;
}

void ApplyExperiment(TScene& scene, const TExperiment& experiment) {
  scene.Experiment = experiment;
  scene.Model = DescriptionFor(*scene.Program, experiment);
  scene.TargetLength = scene.Model.TargetLength;
  if (!scene.IsReset) return;  // no grating yet: the reset builds it
  scene.Gitter.Spacing = experiment.Spacing;
  scene.Gitter.RowCount = experiment.RowCount;
  scene.Gitter.ColCount = experiment.ColCount;
}

}  // namespace core
