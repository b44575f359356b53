// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/gitter_drawing.h"

#include "core/marks.h"

namespace core {

void DrawGitter(const TProgramDescription& program, const TGitter& grating,
                platform::TCanvas& canvas) {
  // An element is drawn with exactly the dot's mark.
  auto DrawElement = [&canvas](TPoint P, platform::TColor colour) { DrawDot(canvas, P, colour); };
  ForEachGratingElement(program, grating, [&](TPoint P) { DrawElement(P, platform::clBlack); });
  // Only the style is set; colour and width stay as the last dot left them, so the elements must
  // be drawn first.
  canvas.Pen.Style = platform::psDashDot;
  canvas.MoveTo(grating.X, grating.Y);
  canvas.LineTo(0, grating.Y);
  canvas.Pen.Style = platform::psSolid;
}

void EraseGitterElements(const TProgramDescription& program, const TGitter& grating,
                         platform::TCanvas& canvas) {
  // Needs the grating the elements were drawn with: after a change of centre, spacing or counts,
  // white dots would land elsewhere and leave old black ones standing.
  ForEachGratingElement(program, grating,
                        [&canvas](TPoint P) { DrawDot(canvas, P, platform::clWhite); });
}

}  // namespace core
