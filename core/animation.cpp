// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/animation.h"

#include "core/gitter_drawing.h"
#include "core/marks.h"
#include "core/phasor.h"

namespace core {
namespace {

using platform::clGreen;
using platform::clRed;
using platform::clWhite;
using platform::TCanvas;
using platform::TColor;

// What the drawing of one slot reaches: the scene, the slot, the surface.
struct TSlotDrawing {
  // Animates by painting over and drawing again: Tick advances PhaseCount, draws the grating and
  // then visits the slots, where each old figure is repeated in white before the new one is drawn
  // in colour. LastAngle carries the angle from one call to the next. The rest of the old figure
  // is worked out from the scene, so the scene must still hold the values it was drawn with when
  // the erase comes.
  TScene& Scene;
  TZeiger& Slot;
  TCanvas& Canvas;

  void DrawSourcePointer(TPoint P, std::int32_t length, std::int32_t angle, TColor colour,
                         bool Show) {
    TPoint current = P;
    DrawSegment(Canvas, current, length, Slot.LastAngle, clWhite);
    DrawDot(Canvas, current, clWhite);
    // The segment moved the point on to the pointer's tip for the dot, so the coloured pass has to
    // start from P again.
    current = P;
    if (Show) {
      DrawSegment(Canvas, current, length, angle, colour);
      DrawDot(Canvas, current, colour);
    }
    // Stored after an erase without a redraw as well; the next call then begins with a white pass
    // at this angle.
    Slot.LastAngle = angle;
  }

  void DrawTargetChain(TPoint P, std::int32_t length, std::int32_t angle, TColor colour,
                       bool Show) {
    // The erase pass is recomputed from the current positions: the phases
    // are those of the draw pass, only the offset differs.
    const std::vector<std::int32_t>& phases =
        Scene.ChainPhases.Phases(Scene.Model, Scene.Gitter, Scene.ZeigerTable[0].Position, P);
    TPoint current = P;
    DrawChainSegments(Canvas, current, length, phases, Slot.LastAngle, clWhite);
    DrawDot(Canvas, current, clWhite);
    // Runs from the chain's end back to the slot, so it needs the point as DrawChainSegments left
    // it.
    DrawResultant(Canvas, current, Slot.Position, clWhite, 1);
    current = P;
    if (Show) {
      DrawChainSegments(Canvas, current, length, phases, angle, colour);
      DrawDot(Canvas, current, colour);
      DrawResultant(Canvas, current, Slot.Position, colour, 1);
    }
    Slot.LastAngle = angle;
  }
};

}  // namespace

void DrawZeiger(TScene& scene, TZeiger& slot, TCanvas& canvas, bool Show) {
  if (!IsShownKind(slot)) return;
  TSlotDrawing drawing{scene, slot, canvas};
  if (slot.Kind == TZeigerKind::Source) {
    DrawCross(canvas, slot.Position, clRed, Show);
    drawing.DrawSourcePointer(slot.Position, SourceLength, scene.PhaseCount, clRed, Show);
  } else {
    DrawCross(canvas, slot.Position, clGreen, Show);
    drawing.DrawTargetChain(slot.Position, scene.TargetLength, scene.PhaseCount, clGreen, Show);
  }
}

void DrawAllZeiger(TScene& scene, TCanvas& canvas, bool Show) {
  if (!scene.IsReset) return;
  for (TZeiger& slot : scene.ZeigerTable) DrawZeiger(scene, slot, canvas, Show);
}

void ChangeExperiment(TScene& scene, TCanvas& canvas, const TExperiment& experiment) {
  if (scene.IsReset) {
    // Has to come before ApplyExperiment: the white pass recomputes the chains from the scene, and
    // with the new values it would miss the lines on the canvas.
    DrawAllZeiger(scene, canvas, false);
    EraseGitterElements(scene.Model, scene.Gitter, canvas);
  }
  ApplyExperiment(scene, experiment);
}

void Tick(TScene& scene, TCanvas& canvas) {
  if (!scene.IsReset) return;  // the timer runs from the window's creation, the reset comes later
  scene.PhaseCount = WrappingAdd(scene.PhaseCount, 1);
  // Drawn before the slots, so that pointers and chains lie on top where they cross the elements.
  DrawGitter(scene.Model, scene.Gitter, canvas);
  DrawAllZeiger(scene, canvas, true);
}

}  // namespace core
