#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace platform::qt {

// The layouts were designed on a screen of this many pixels per inch.
constexpr int DesignPixelsPerInch = 120;

// A design value (a child control's place or size, a font's pixel height)
// for a screen of logicalDpi pixels per inch: value * logicalDpi / 120,
// rounded half away from zero.
std::int32_t ScaleForDensity(std::int32_t designValue, int logicalDpi);

// How canvas pixels lie on the widget. A canvas pixel covers WholeScale x
// WholeScale device pixels, WholeScale = floor(devicePixelRatio) (at least 1),
// so the image is enlarged only by whole factors and lines stay crisp. One
// logical (widget) pixel spans CanvasPerLogical = devicePixelRatio / WholeScale
// canvas pixels: 1 whenever the ratio is whole.
struct TPixelGrid {
  int WholeScale = 1;
  double CanvasPerLogical = 1.0;
};

TPixelGrid PixelGridFor(double devicePixelRatio);

// Logical coordinate -> canvas pixel containing it.
std::int32_t CanvasPixelAt(double logical, const TPixelGrid& grid);
// The canvas pixels that cover the logical rectangle [left, right) x
// [top, bottom); and back, the logical pixels that cover a canvas rectangle.
TRect CanvasRectCovering(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, const TPixelGrid& grid);
TRect LogicalRectCovering(const TRect& canvasRect, const TPixelGrid& grid);

}  // namespace platform::qt
