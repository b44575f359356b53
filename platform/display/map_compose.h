// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_rect.h"

namespace platform {

// Three images of 0x00RRGGBB pixels with the same coordinates, each given by
// its first pixel and its row length in pixels.
struct TImageView {
  const std::uint32_t* Pixels;
  std::int32_t Stride;
};
struct TMutableImageView {
  std::uint32_t* Pixels;
  std::int32_t Stride;
};

// The shown picture inside `rect`: the canvas's pixel where it is not white,
// the map's shade where it is (white on white stays white). The map lies
// under the drawing, never in it: the canvas is only read. The rectangle
// must lie inside all three images.
void ComposeMapUnderCanvas(TImageView canvas, TImageView map, const TRect& rect,
                           TMutableImageView shown);

// `composed` made the canvas with the map's shades (the canvas's size) under
// it inside `parts`, or everywhere when `composed` had another size.
void ComposeOverMap(const TCanvas& canvas, const std::uint32_t* shades,
                    const std::vector<TRect>& parts, TCanvas& composed);

}  // namespace platform
