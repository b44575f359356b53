// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cstring>
#include <utility>

// The image, clipping, the dirty rectangle and rectangles. Lines are in
// canvas_line.cpp, ellipses in canvas_ellipse.cpp.

namespace platform {

// Holds the pixel image as one row-major vector and keeps a record of the areas drawn on it.
// Rectangle breaks its box into row spans, and FillSpan clips each span to the image, cuts out the
// excluded rectangles, writes the colour and marks the result dirty. The two Take calls share that
// dirty record, so either one empties it for both. Resize replaces the pixels and marks nothing
// dirty.
TCanvas::TCanvas(std::int32_t width, std::int32_t height) {
  Resize(width, height);
}

void TCanvas::Resize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<std::uint32_t> pixels(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height), clWhite);
  // Old and new rows have different strides, so the overlap is copied row by row; a zero overlap
  // skips memcpy altogether.
  const std::size_t keepColumns = static_cast<std::size_t>(std::min(width, width_));
  const std::int32_t keepRows = std::min(height, height_);
  for (std::int32_t y = 0; y < keepRows && keepColumns > 0; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                keepColumns * sizeof(std::uint32_t));
  pixels_ = std::move(pixels);
  // The short-step offsets contain Dy * width_, so a new width makes them stale while a new height
  // does not. The old width_ must be compared before it is overwritten, and BuildShortSteps must
  // run after.
  const bool newWidth = width != width_ || shortSteps_.empty();
  width_ = width;
  height_ = height;
  if (newWidth) BuildShortSteps();
}

TColor TCanvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clWhite;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void TCanvas::CopyIn(const TRect& rect, std::span<const std::uint32_t> pixels) {
  const auto columns = static_cast<std::size_t>(rect.Right - rect.Left);
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    const auto row = static_cast<std::size_t>(y - rect.Top);
    std::memcpy(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(rect.Left),
                pixels.data() + row * columns, columns * sizeof(std::uint32_t));
  }
}

void TCanvas::SetExcludedRects(std::vector<TRect> rects) {
  excluded_ = std::move(rects);
}

TRect TCanvas::TakeDirtyRect() {
  const TRect bounds = dirty_.Bounds();
  dirty_.Clear();
  // Marks may predate a Resize to a smaller image, hence the clipping here.
  const TRect dirty{std::max(bounds.Left, 0), std::max(bounds.Top, 0),
                    std::min(bounds.Right, width_), std::min(bounds.Bottom, height_)};
  return dirty.IsEmpty() ? TRect{} : dirty;
}

std::vector<TRect> TCanvas::TakeDirtyRects() {
  return dirty_.Take(width_, height_);
}

void TCanvas::FillSpan(std::int64_t y, std::int64_t xBegin, std::int64_t xEnd, TColor colour,
                       std::size_t firstRect) {
  xBegin = std::max<std::int64_t>(xBegin, 0);
  xEnd = std::min<std::int64_t>(xEnd, width_);
  if (y < 0 || y >= height_ || xBegin >= xEnd) return;
  // An excluded rectangle on this row splits the span into the parts left and
  // right of it; each part is checked against the remaining rectangles.
  for (std::size_t i = firstRect; i < excluded_.size(); ++i) {
    const TRect& rect = excluded_[i];
    if (rect.IsEmpty() || y < rect.Top || y >= rect.Bottom || xEnd <= rect.Left ||
        xBegin >= rect.Right)
      continue;
    // Rectangles before i missed the whole span, so they miss its parts too. Span [0, 10) with a
    // rectangle over columns [3, 5) leaves [0, 3) and [5, 10); a part that comes out empty or
    // inverted returns at once.
    FillSpan(y, xBegin, rect.Left, colour, i + 1);
    FillSpan(y, rect.Right, xEnd, colour, i + 1);
    return;
  }
  std::uint32_t* row =
      pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  std::fill(row + xBegin, row + xEnd, colour);
  MarkDirty(xBegin, y, xEnd, y + 1);
}

// Outer ring of the box in the pen colour, one pixel whatever the pen width or
// style; everything inside it in the brush. An empty or inverted box draws nothing.
void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const std::int64_t top = std::max<std::int64_t>(y1, 0);
  const std::int64_t bottom = std::min<std::int64_t>(y2, height_);
  for (std::int64_t y = top; y < bottom; ++y) {
    // Tested against the box's own edges, not the clipped top and bottom, so a box cut off by the
    // image shows no false ring there.
    if (y == y1 || y == std::int64_t{y2} - 1) {
      FillSpan(y, x1, x2, Pen.Color);
      continue;
    }
    FillSpan(y, x1, std::int64_t{x1} + 1, Pen.Color);
    // Empty for boxes one or two columns wide: x1 = 4, x2 = 5 gives [5, 4), and both ring spans
    // hit column 4.
    FillSpan(y, std::int64_t{x1} + 1, std::int64_t{x2} - 1, BrushColor);
    FillSpan(y, std::int64_t{x2} - 1, x2, Pen.Color);
  }
}

}  // namespace platform
