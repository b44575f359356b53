// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <span>

#include "platform/canvas/canvas.h"
#include "platform/canvas/tcolor.h"
#include "platform/canvas/tpoint.h"

namespace core {

using platform::TCanvas;
using platform::TColor;
using platform::TPoint;

// The four marks everything on the screen is made of. Each sets only the pen
// attributes it needs; later drawing relies on what it leaves behind.

// Arms from P.X-3 to P.X+2 and P.Y-3 to P.Y+2; in white when Show is false.
// Sets only the colour.
void DrawCross(TCanvas& canvas, TPoint P, TColor colour, bool Show);

// Small circle in the box P-3 .. P+2, outline in the colour, inside white.
// Sets only the colour.
void DrawDot(TCanvas& canvas, TPoint P, TColor colour);

// One pointer of length L at angle A from the current point C, which moves
// to the pointer's end. Leaves width 1 and the colour.
void DrawSegment(TCanvas& canvas, TPoint& C, std::int32_t L, std::int32_t A, TColor colour);

// DrawSegment for every angle phase + offset in turn: the pointers of a
// chain, with the pen set once instead of once per pointer.
void DrawChainSegments(TCanvas& canvas, TPoint& C, std::int32_t L,
                       std::span<const std::int32_t> phases, std::int32_t offset, TColor colour);

// Line from S to E, 2 pixels wide for selector 1, else 1; leaves width 1.
void DrawResultant(TCanvas& canvas, TPoint S, TPoint E, TColor colour, std::uint8_t selector);

}  // namespace core
