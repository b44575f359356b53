// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "core/scene.h"
#include "platform/canvas/canvas.h"

namespace core {

constexpr std::int32_t SourceLength = 50;

// One timer tick: PhaseCount + 1, the grating, then every shown slot.
// Before the first scene reset it does nothing at all.
void Tick(TScene& scene, platform::TCanvas& canvas);

// Slots 0..10 in order; Show false only erases.
void DrawAllZeiger(TScene& scene, platform::TCanvas& canvas, bool Show);

// Another arrangement, as an edit of the scene: every shown slot erased as
// it was drawn (with the old grating, wavelength and pointer length), the
// old grating's elements wiped, then the experiment applied. The source and
// the targets keep their places; the next tick draws the new arrangement.
void ChangeExperiment(TScene& scene, platform::TCanvas& canvas, const TExperiment& experiment);

// One slot: its cross, then its old pointer or chain in white, then (Show)
// the new one; LastAngle := PhaseCount. Free slots are skipped entirely.
void DrawZeiger(TScene& scene, TZeiger& slot, platform::TCanvas& canvas, bool Show);

}  // namespace core
