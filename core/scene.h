// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <array>
#include <cstdint>

#include "core/chain.h"
#include "core/experiment.h"
#include "core/gitter.h"
#include "core/program.h"
#include "platform/canvas/tpoint.h"

namespace core {

using platform::TPoint;

// What a slot holds.
enum class TZeigerKind : std::uint8_t { Source = 0, Target = 1, Free = 2 };

// What the last mouse press decided; only Dragging changes how moves and
// releases are handled.
enum class TMouseMode : std::uint8_t {
  SetSource = 0,
  AddTarget = 1,
  DeleteTarget = 2,
  Dragging = 3,
  DragFinished = 4,
};

constexpr std::int32_t SlotCount = 11;  // slot 0 source, 1..10 targets
constexpr std::int32_t TargetSlotCount = 10;

struct TZeiger {
  TPoint Position;
  std::int32_t LastAngle = 0;  // offset with which the slot was last drawn or erased
  TZeigerKind Kind = TZeigerKind::Source;
};

using TZeigerTable = std::array<TZeiger, SlotCount>;

// The state of one program's scene. Values throughout: copying a scene copies
// its slots, and a reset replaces them in place.
struct TScene {
  explicit TScene(const TProgramDescription& program)
      : Program(&program),
        Experiment(DefaultExperiment(program)),
        Model(program),
        TargetLength(program.TargetLength) {}

  const TProgramDescription* Program;  // the program and its own values
  TExperiment Experiment;              // the arrangement shown
  TProgramDescription Model;           // Program with Experiment's values: what the model reads
  bool IsReset = false;                // false until the first reset: no grating, no slots yet
  TZeigerTable ZeigerTable{};
  TGitter Gitter{};
  TPoint StartPoint{};
  std::int32_t TargetLength;
  std::int32_t PhaseCount = 0;
  TMouseMode MouseMode = TMouseMode::SetSource;
  std::int32_t SelectedIndex = 0;
  TPoint MousePos{};

  // Phases of the chains drawn last, keyed by what they depend on.
  TChainPhaseCache ChainPhases;
};

void InitZeiger(TZeiger& slot, TPoint p, TZeigerKind kind);
bool IsShownKind(const TZeiger& slot);
// Distance from (x, y) to the slot's position strictly below 3; Kind ignored.
bool IsNear(const TZeiger& slot, std::int32_t x, std::int32_t y);
// First of slots 1..10 with Kind free, or -1.
std::int32_t FindFreeSlot(const TZeigerTable& table);
// First of slots 1..10 near (x, y), whatever its Kind, or 0.
std::int32_t FindSlotAt(const TZeigerTable& table, std::int32_t x, std::int32_t y);

// A fresh grating of the scene's experiment and eleven free slots at
// StartPoint for the given client size; PhaseCount 0. Mouse state and the
// experiment are left as they are.
void ResetScene(TScene& scene, std::int32_t clientWidth, std::int32_t clientHeight);

// The experiment's grating, wavelength and pointer length in the scene, at
// the grating's centre as it is; nothing is drawn or erased. The slots keep
// their places.
void ApplyExperiment(TScene& scene, const TExperiment& experiment);

}  // namespace core
