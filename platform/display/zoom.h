// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// Presenting the canvas enlarged: the zoom steps, the size of the shown
// picture, the scaled pixels of a rectangle of it, and the way back from a
// shown pixel to the canvas pixel under it. Plain functions over plain
// buffers, shared by every host.

#include <cstdint>

#include "platform/canvas/canvas.h"

namespace platform {

// A zoom is held in quarter steps: Quarters / 4 shown pixels per canvas pixel.
constexpr int QuartersPerWhole = 4;
constexpr int MinZoomQuarters = 4;   // 1x
constexpr int MaxZoomQuarters = 16;  // 4x

int ZoomInStep(int quarters);
int ZoomOutStep(int quarters);

// The starting zoom for a desktop scale (1.0 at 96 dpi): rounded down to a
// half step, never below 1x. A 120-dpi desktop (1.25) is the density the
// layouts were made for and keeps 1x.
int ZoomForDesktopScale(double desktopScale);

// The largest zoom, at most MaxZoomQuarters and at least MinZoomQuarters, at
// which width x height shown fits into availWidth x availHeight.
int LargestZoomFitting(std::int32_t width, std::int32_t height, std::int32_t availWidth,
                       std::int32_t availHeight);

// Shown pixels of n canvas pixels: ceil(n * q / 4); the last one may be
// partly beyond the canvas (it then mixes with white).
std::int32_t ShownLength(std::int32_t canvasLength, int quarters);
// Canvas pixels needed to fill a shown length: ceil(shown * 4 / q).
std::int32_t CanvasLengthCovering(std::int32_t shownLength, int quarters);

// The canvas pixel whose area holds the centre of shown pixel j:
// floor((4 j + 2) / q). Exact for negative j as well (drags past the edge).
std::int32_t CanvasPixelAt(std::int32_t shownPixel, int quarters);

// The shown pixels that a canvas rectangle touches, the canvas pixels that a
// shown rectangle is computed from, and the canvas pixels all of whose shown
// pixels lie in a shown rectangle.
TRect ShownRectOf(const TRect& canvasRect, int quarters);
TRect CanvasRectFor(const TRect& shownRect, int quarters);
TRect CanvasRectInside(const TRect& shownRect, int quarters);

// A 32-bit RGB image (0x00RRGGBB), rows Stride pixels apart.
struct TImageIn {
  const std::uint32_t* Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Stride = 0;
};

// How a shown pixel is stored: 0x00RRGGBB in a 32-bit word (the canvas's
// and the desktop's order), or the bytes R, G, B, 255 (a web page's ImageData).
enum class TPixelOrder : std::uint8_t { Xrgb, Rgba };

// Writes the shown pixels of shownRect into out (its first pixel is the
// rectangle's top left; rows outStride pixels apart). Whole zooms repeat
// every canvas pixel into a q/4 x q/4 block. Fractional zooms average each
// shown pixel's area over the canvas, which is the same as enlarging by the
// next whole factor (nearest neighbour) and shrinking with a box filter: a
// line keeps one thickness, its edges smeared over one pixel at most.
// Integer arithmetic only, so every host shows the same bytes. Shown pixels
// beyond the canvas are white.
// Each order is a function of its own, so that a host links only its own.
template <TPixelOrder Order>
void ScaleRectAs(const TImageIn& image, int quarters, const TRect& shownRect, std::uint32_t* out,
                 std::int32_t outStride);
extern template void ScaleRectAs<TPixelOrder::Xrgb>(const TImageIn&, int, const TRect&,
                                                    std::uint32_t*, std::int32_t);
extern template void ScaleRectAs<TPixelOrder::Rgba>(const TImageIn&, int, const TRect&,
                                                    std::uint32_t*, std::int32_t);

inline void ScaleRect(const TImageIn& image, int quarters, const TRect& shownRect,
                      std::uint32_t* out, std::int32_t outStride,
                      TPixelOrder order = TPixelOrder::Xrgb) {
  if (order == TPixelOrder::Xrgb)
    ScaleRectAs<TPixelOrder::Xrgb>(image, quarters, shownRect, out, outStride);
  else
    ScaleRectAs<TPixelOrder::Rgba>(image, quarters, shownRect, out, outStride);
}

}  // namespace platform
