/*
 * Converts between design values, logical widget pixels and canvas pixels. Design values scale
 * with the screen's dpi in whole-number arithmetic; the canvas conversions share the grid made by
 * PixelGridFor and round rectangles outward, so a repaint misses no edge pixel.
 */
#include "platform/qt/pixel_density.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// Ratios like 1.1 are not exact in binary: a product meant to be whole must
// not spill into the next pixel.
constexpr double Slack = 1e-9;

// 100 * 1.15 comes out just below 115; without the slack it would give 114. Likewise Ceil keeps 50
// * 1.1 at 55, not 56.
std::int32_t Floor(double value) {
  return static_cast<std::int32_t>(std::floor(value + Slack));
}
std::int32_t Ceil(double value) {
  return static_cast<std::int32_t>(std::ceil(value - Slack));
}

}  // namespace

std::int32_t ScaleForDensity(std::int32_t designValue, int logicalDpi) {
  const std::int64_t product = std::int64_t{designValue} * logicalDpi;
  const std::int64_t half = DesignPixelsPerInch / 2;
  // Division truncates toward zero, so negatives are rounded by magnitude: 5 at 108 dpi is 540 /
  // 120 = 4.5 and gives 5, -5 gives -5.
  const std::int64_t rounded = product >= 0 ? (product + half) / DesignPixelsPerInch
                                            : -((-product + half) / DesignPixelsPerInch);
  return static_cast<std::int32_t>(rounded);
}

TPixelGrid PixelGridFor(double devicePixelRatio) {
  // A ratio of 2.5 gives 2 and 1.25; ratios below 1 count as 1.
  const double whole = std::max(1.0, std::floor(devicePixelRatio));
  return {static_cast<int>(whole), std::max(1.0, devicePixelRatio) / whole};
}

std::int32_t CanvasPixelAt(double logical, const TPixelGrid& grid) {
  return Floor(logical * grid.CanvasPerLogical);
}

TRect CanvasRectCovering(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, const TPixelGrid& grid) {
  const double k = grid.CanvasPerLogical;
  return {Floor(left * k), Floor(top * k), Ceil(right * k), Ceil(bottom * k)};
}

TRect LogicalRectCovering(const TRect& canvasRect, const TPixelGrid& grid) {
  // Going there and back can grow a rectangle: at 1.25, logical 1 to 3 covers canvas 1 to 4, which
  // covers logical 0 to 4.
  const double k = grid.CanvasPerLogical;
  return {Floor(canvasRect.Left / k), Floor(canvasRect.Top / k), Ceil(canvasRect.Right / k),
          Ceil(canvasRect.Bottom / k)};
}

}  // namespace platform::qt
