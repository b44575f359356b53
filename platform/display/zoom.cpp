// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/zoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/zoom_detail.h"

namespace platform {

namespace {

using namespace zoom_detail;

// Each canvas pixel of source (from column firstColumn on) fills its block
// of the shown row [left, right), the blocks at both ends cut at the edges;
// the whole blocks between them without a call for each.
void FillBlocks(std::uint32_t* row, std::int64_t left, std::int64_t right, std::int64_t firstColumn,
                std::int32_t factor, const std::vector<std::uint32_t>& source) {
  // With factor 3 and [4, 13), firstColumn is 1: source[0] fills 4 and 5, two whole blocks fill 6
  // to 11, and source[3] fills the cut pixel 12.
  const std::int64_t firstEnd = std::min<std::int64_t>((firstColumn + 1) * factor, right);
  std::uint32_t* out = std::fill_n(row, firstEnd - left, source[0]);
  const auto whole = static_cast<std::size_t>((right - firstEnd) / factor);
  const std::uint32_t* next = source.data() + 1;
  std::uint32_t* const end = row + (right - left);
  // Four stores a block whatever the factor (at most 4): each reaches into
  // the next block, which is written after it; the last few blocks, where
  // that would pass the row's end, one pixel at a time.
  static_assert(MaxZoomQuarters / QuartersPerWhole <= 4);
  std::size_t i = 0;
  for (; i < whole && end - out >= 4; ++i, out += factor)
    out[0] = out[1] = out[2] = out[3] = next[i];
  for (; i < whole; ++i) out = std::fill_n(out, factor, next[i]);
  // When right lies on a block edge, nothing is left over and next[whole] would be past the end of
  // source, so the test must come before the read.
  if (out < end) std::fill(out, end, next[whole]);
}

template <TPixelOrder Order>
void ScaleWhole(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                std::int32_t outStride) {
  const std::int32_t factor = q / QuartersPerWhole;
  const std::int32_t width = rect.Right - rect.Left;
  const std::int64_t firstColumn = FloorDiv(rect.Left, factor);
  // Right is exclusive, so the last column comes from Right - 1: at factor 2, [3, 8) needs canvas
  // columns 1 to 3, three pixels.
  std::vector<std::uint32_t> source(
      static_cast<std::size_t>(FloorDiv(std::int64_t{rect.Right} - 1, factor) - firstColumn + 1));
  std::int32_t lastSourceRow = INT32_MIN;
  std::uint32_t* lastRow = nullptr;
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    std::uint32_t* row = out + std::int64_t{y - rect.Top} * outStride;
    const std::int32_t sourceRow = Clamp32(FloorDiv(y, factor));
    // Shown rows over the same canvas row are equal, so later ones are copied from the output
    // already written: at factor 3, rows 4 and 5 repeat row 3.
    if (sourceRow == lastSourceRow) {
      std::copy(lastRow, lastRow + width, row);
      continue;
    }
    LoadRow<Order>(image, sourceRow, firstColumn, source);
    if (factor == 1) {
      std::copy(source.begin(), source.end(), row);
    } else {
      FillBlocks(row, rect.Left, rect.Right, firstColumn, factor, source);
    }
    lastSourceRow = sourceRow;
    lastRow = row;
  }
}

}  // namespace

int ZoomInStep(int quarters) {
  // The clamp also pulls in a value from outside the range: 16 stays 16, and 1 becomes 4.
  return std::clamp(quarters + 1, MinZoomQuarters, MaxZoomQuarters);
}

int ZoomOutStep(int quarters) {
  return std::clamp(quarters - 1, MinZoomQuarters, MaxZoomQuarters);
}

int ZoomForDesktopScale(double desktopScale) {
  // Comparisons with NaN are false, so the negated test catches it before the conversion to int,
  // which is undefined for NaN.
  if (!(desktopScale > 0)) return MinZoomQuarters;  // also NaN
  // Half steps; the slack keeps 1.5 from becoming 1.4999... in binary.
  const double halves = std::floor(desktopScale * 2 + 1e-9);
  // Clamped while still a double, because converting a huge or infinite value to int is undefined.
  // A scale of 1.75 gives 3 halves, so 6 quarters.
  const double quarters = std::clamp(halves * 2, double{MinZoomQuarters}, double{MaxZoomQuarters});
  return static_cast<int>(quarters);
}

int LargestZoomFitting(std::int32_t width, std::int32_t height, std::int32_t availWidth,
                       std::int32_t availHeight) {
  int quarters = MaxZoomQuarters;
  // Tries each step downwards and stops at the minimum without testing it, so a picture too large
  // even at 1x still gets MinZoomQuarters.
  while (quarters > MinZoomQuarters &&
         (ShownLength(width, quarters) > availWidth || ShownLength(height, quarters) > availHeight))
    --quarters;
  return quarters;
}

std::int32_t ShownLength(std::int32_t canvasLength, int quarters) {
  // The product is formed in 64 bits and clamped only at the end. At 6 quarters, 5 canvas pixels
  // give 30 / 4, rounded up to 8.
  return Clamp32(CeilDiv(std::int64_t{canvasLength} * quarters, QuartersPerWhole));
}

std::int32_t CanvasLengthCovering(std::int32_t shownLength, int quarters) {
  // Not an exact inverse of ShownLength: at 6 quarters, 8 shown pixels need 32 / 6, rounded up to
  // 6, though 5 canvas pixels already give 8.
  return Clamp32(CeilDiv(std::int64_t{shownLength} * QuartersPerWhole, quarters));
}

std::int32_t CanvasPixelAt(std::int32_t shownPixel, int quarters) {
  // The floor matters left of the edge: at 6 quarters, shown pixel -1 gives -2 / 6 and so canvas
  // pixel -1, where plain division would give 0.
  return Clamp32(FloorDiv(std::int64_t{QuartersPerWhole} * shownPixel + 2, quarters));
}

TRect ShownRectOf(const TRect& r, int q) {
  // Rounds outwards so that partly touched pixels count: at 6 quarters, canvas [1, 2) becomes
  // shown [1, 3).
  auto first = [q](std::int32_t i) { return Clamp32(FloorDiv(std::int64_t{i} * q, 4)); };
  auto end = [q](std::int32_t i) { return Clamp32(CeilDiv(std::int64_t{i} * q, 4)); };
  return {first(r.Left), first(r.Top), end(r.Right), end(r.Bottom)};
}

TRect CanvasRectFor(const TRect& r, int q) {
  auto first = [q](std::int32_t j) { return Clamp32(FloorDiv(std::int64_t{j} * 4, q)); };
  auto end = [q](std::int32_t j) { return Clamp32(CeilDiv(std::int64_t{j} * 4, q)); };
  return {first(r.Left), first(r.Top), end(r.Right), end(r.Bottom)};
}

TRect CanvasRectInside(const TRect& r, int q) {
  // Rounds inwards, the reverse of CanvasRectFor: at 6 quarters, shown [1, 3) gives [1, 2) here
  // and [0, 2) there. A thin rectangle can end before it starts: [1, 2) at 16 gives 1 and 0.
  auto first = [q](std::int32_t j) { return Clamp32(CeilDiv(std::int64_t{j} * 4, q)); };
  auto end = [q](std::int32_t j) { return Clamp32(FloorDiv(std::int64_t{j} * 4, q)); };
  return {first(r.Left), first(r.Top), end(r.Right), end(r.Bottom)};
}

template <TPixelOrder Order>
void ScaleRectAs(const TImageIn& image, int quarters, const TRect& shownRect, std::uint32_t* out,
                 std::int32_t outStride) {
  // ScaleFractional reads the first and last entry of its column table, so it needs at least one
  // column.
  if (shownRect.IsEmpty()) return;
  // The scalers rely on this range: below 1x a shown pixel could meet more than two canvas pixels,
  // and above 4x FillBlocks's four stores would not fill a block.
  const int q = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  if (q % QuartersPerWhole == 0)
    ScaleWhole<Order>(image, q, shownRect, out, outStride);
  else
    ScaleFractional<Order>(image, q, shownRect, out, outStride);
}

// The template's body is visible only here, so these instantiations supply what the header
// declares extern; another pixel order needs its own.
template void ScaleRectAs<TPixelOrder::Xrgb>(const TImageIn&, int, const TRect&, std::uint32_t*,
                                             std::int32_t);
template void ScaleRectAs<TPixelOrder::Rgba>(const TImageIn&, int, const TRect&, std::uint32_t*,
                                             std::int32_t);

}  // namespace platform
