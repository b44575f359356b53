// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/marks.h"

#include <algorithm>
#include <array>

#include "core/pointer_steps.h"

namespace core {
namespace {

// v + d, saturated: a mark at the very end of the coordinate range stays
// there instead of overflowing (it lies far off the drawing area anyway).
std::int32_t Off(std::int32_t v, std::int32_t d) {
  return SaturateToInt32(std::int64_t{v} + d);
}

}  // namespace

void DrawCross(TCanvas& canvas, TPoint P, TColor colour, bool Show) {
  canvas.Pen.Color = Show ? colour : platform::clWhite;
  canvas.MoveTo(Off(P.X, -3), P.Y);
  canvas.LineTo(Off(P.X, 3), P.Y);
  canvas.MoveTo(P.X, Off(P.Y, -3));
  canvas.LineTo(P.X, Off(P.Y, 3));
}

void DrawDot(TCanvas& canvas, TPoint P, TColor colour) {
  canvas.Pen.Color = colour;
  canvas.Ellipse(Off(P.X, -3), Off(P.Y, -3), Off(P.X, 3), Off(P.Y, 3));
}

void DrawSegment(TCanvas& canvas, TPoint& C, std::int32_t L, std::int32_t A, TColor colour) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = colour;
  canvas.MoveTo(C.X, C.Y);
  C = NextPointerEnd(C, L, A);
  canvas.LineTo(C.X, C.Y);
}

void DrawChainSegments(TCanvas& canvas, TPoint& C, std::int32_t L,
                       std::span<const std::int32_t> phases, std::int32_t offset, TColor colour) {
  const TPointerSteps* steps = TPointerSteps::For(L);
  if (phases.empty()) return;
  if (steps == nullptr) {
    for (const std::int32_t phase : phases)
      DrawSegment(canvas, C, L, WrappingAdd(phase, offset), colour);
    return;
  }
  canvas.Pen.Width = 1;
  canvas.Pen.Color = colour;
  // The chain's points in blocks; each block starts where the last one ended.
  constexpr std::size_t BlockSize = 64;
  std::array<TPoint, BlockSize + 1> points;
  for (std::size_t first = 0; first < phases.size(); first += BlockSize) {
    const std::size_t count = std::min(BlockSize, phases.size() - first);
    points[0] = C;
    for (std::size_t i = 0; i < count; ++i)
      points[i + 1] = C = steps->Advance(C, WrappingAdd(phases[first + i], offset));
    canvas.Polyline(std::span(points.data(), count + 1));
  }
}

void DrawResultant(TCanvas& canvas, TPoint S, TPoint E, TColor colour, std::uint8_t selector) {
  canvas.Pen.Width = selector == 1 ? 2 : 1;
  canvas.Pen.Color = colour;
  canvas.MoveTo(S.X, S.Y);
  canvas.LineTo(E.X, E.Y);
  canvas.Pen.Width = 1;
}

}  // namespace core
