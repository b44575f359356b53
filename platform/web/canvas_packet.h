// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/display/zoom.h"

namespace platform::web {

// The drawn parts of a canvas on their way from the page's program to the
// worker that scales and shows them, as one block of 32-bit words (one
// buffer handed over whole, no message per rectangle):
//   width, height, count, count x (left, top, right, bottom),
//   then each rectangle's pixels, rows top to bottom.
void PackCanvasRects(const TCanvas& canvas, const std::vector<TRect>& rects,
                     std::vector<std::uint32_t>& packet);
// The same for an image of that layout (the picture under the canvas).
void PackImageRects(const TImageIn& image, const std::vector<TRect>& rects,
                    std::vector<std::uint32_t>& packet);

// Copies the packet's rectangles into the mirror, resizing it first to the
// packet's canvas size, and puts them in `copied`. A malformed packet (sizes
// that do not add up, a rectangle outside the canvas, a canvas larger than
// MaxMirrorSide) changes nothing and answers false.
constexpr std::int32_t MaxMirrorSide = 16384;
bool UnpackCanvasRects(std::span<const std::uint32_t> packet, TCanvas& mirror,
                       std::vector<TRect>& copied);

}  // namespace platform::web
