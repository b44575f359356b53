// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/gitter_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/marks.h"
#include "core/scene.h"

namespace core {
namespace {

using platform::clBlack;
using platform::clRed;
using platform::clWhite;
using platform::TCanvas;

std::vector<std::uint32_t> Pixels(const TCanvas& canvas) {
  // The two pointers form a begin and end range over the canvas bits, row after row without the
  // dimensions, so compared canvases must have the same size. The width is widened first so that
  // the product is computed in 64 bits.
  return {canvas.Bits(), canvas.Bits() + std::int64_t{canvas.Width()} * canvas.Height()};
}

// The grating drawn by hand: dots in the given order, then the axis.
TCanvas ByHand(const TGitter& g, const std::vector<TPoint>& order) {
  TCanvas canvas(900, 600);
  for (const TPoint p : order) DrawDot(canvas, p, clBlack);
  // Only the style is set here; the pen colour stays as the dots left it. With no dots it would be
  // the new canvas's own.
  canvas.Pen.Style = platform::psDashDot;
  canvas.MoveTo(g.X, g.Y);
  canvas.LineTo(0, g.Y);
  return canvas;
}

TEST(GitterDrawing, EveryElementThenTheAxisInTheColourLeftBehind) {
  for (const auto* program : {&BriselProgram, &QuarnetProgram}) {
    SCOPED_TRACE(std::string(program->Name));
    TScene scene(*program);
    ResetScene(scene, 800, 540);
    const TGitter& g = scene.Gitter;
    std::vector<TPoint> rowByRow;
    if (program->IsLattice) {
      // Elements count from 1, and a lattice needs row and column: 15 x 15 gives the 225 checked
      // below.
      for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 15; ++c) rowByRow.push_back(ElementPosition(g, r, c));
    } else {
      for (int i = 1; i <= 15; ++i) rowByRow.push_back(ElementPosition(g, i));
    }
    EXPECT_EQ(rowByRow.size(), program->IsLattice ? 225u : 15u);

    TCanvas canvas(900, 600);
    canvas.Pen.Color = clRed;  // the axis takes the colour the last element left
    DrawGitter(*program, g, canvas);
    EXPECT_EQ(Pixels(canvas), Pixels(ByHand(g, rowByRow)));
    EXPECT_EQ(canvas.Pixel(0, g.Y), clWhite) << "the axis leaves out x = 0";
    // The dash-dot style of the axis must not leak into later drawing on this canvas.
    EXPECT_EQ(canvas.Pen.Style, platform::psSolid);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Width, 1);
  }
}

TEST(GitterDrawing, EmptyCountsDrawOnlyTheAxis) {
  // One count is zero and the other negative; neither may yield an element.
  const TGitter empty{300, 100, 8, 0, -3};
  TCanvas canvas(400, 200);
  canvas.Pen.Color = clRed;
  DrawGitter(QuarnetProgram, empty, canvas);
  // ByHand does not fit here, since its canvas is 900 x 600 and its pen is never set to red.
  EXPECT_EQ(Pixels(canvas), Pixels([&] {
              TCanvas axis(400, 200);
              axis.Pen.Color = clRed;
              axis.Pen.Style = platform::psDashDot;
              axis.MoveTo(300, 100);
              axis.LineTo(0, 100);
              return axis;
            }()));
  EXPECT_EQ(canvas.Pen.Color, clRed) << "no element drawn, no colour set";
}

}  // namespace
}  // namespace core
