// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t White = 0x00FFFFFF;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  return -FloorDiv(-a, b);
}
std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Shown pixel j spans [4j, 4j + 4) and canvas pixel i spans [q i, q i + q),
// both in units of 1/q canvas pixel. At a zoom of 1x or more a shown pixel
// meets at most two canvas pixels: First, and First + 1 with weight 4 - Weight.
struct TSpan {
  std::int32_t First;
  std::int32_t Weight;  // 1..4
};

TSpan SpanOf(std::int32_t j, int q) {
  const std::int64_t start = std::int64_t{QuartersPerWhole} * j;
  const std::int64_t first = FloorDiv(start, q);
  const std::int64_t weight = std::min<std::int64_t>(q * (first + 1) - start, QuartersPerWhole);
  return {Clamp32(first), static_cast<std::int32_t>(weight)};
}

std::vector<TSpan> Spans(std::int32_t from, std::int32_t to, int q) {
  std::vector<TSpan> spans;
  spans.reserve(static_cast<std::size_t>(std::max(0, to - from)));
  for (std::int32_t j = from; j < to; ++j) spans.push_back(SpanOf(j, q));
  return spans;
}

std::uint32_t PixelOr(const TImageIn& image, std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) return White;
  return image.Bits[std::int64_t{y} * image.Stride + x];
}

void ScaleWhole(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                std::int32_t outStride) {
  const std::int32_t factor = q / QuartersPerWhole;
  const std::int32_t width = rect.Right - rect.Left;
  std::int32_t lastSourceRow = INT32_MIN;
  std::uint32_t* lastRow = nullptr;
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    std::uint32_t* row = out + std::int64_t{y - rect.Top} * outStride;
    const std::int32_t sourceRow = Clamp32(FloorDiv(y, factor));
    if (sourceRow == lastSourceRow) {
      std::copy(lastRow, lastRow + width, row);
      continue;
    }
    // One canvas pixel per block of the row (a division per block, not per pixel).
    for (std::int32_t x = rect.Left; x < rect.Right;) {
      const std::int64_t source = FloorDiv(x, factor);  // within int32 for factor >= 1
      const auto end =
          static_cast<std::int32_t>(std::min<std::int64_t>((source + 1) * factor, rect.Right));
      std::fill(row + (x - rect.Left), row + (end - rect.Left),
                PixelOr(image, static_cast<std::int32_t>(source), sourceRow));
      x = end;
    }
    lastSourceRow = sourceRow;
    lastRow = row;
  }
}

// The three channels of a pixel in 21-bit fields, so that weighted sums of
// up to 16 pixels add up in every field at once.
constexpr std::uint64_t Spread(std::uint32_t p) {
  return (std::uint64_t{(p >> 16) & 0xFF} << 42) | (std::uint64_t{(p >> 8) & 0xFF} << 21) |
         (p & 0xFF);
}

constexpr std::uint32_t Gather16(std::uint64_t sums) {
  constexpr std::uint64_t Field = (1u << 21) - 1;
  return static_cast<std::uint32_t>(((((sums >> 42) & Field) + 8) >> 4) << 16 |
                                    ((((sums >> 21) & Field) + 8) >> 4) << 8 |
                                    (((sums & Field) + 8) >> 4));
}

// One canvas row mixed across: each shown column's weighted sum of its two
// canvas pixels (weights summing to 4), not yet rounded.
void MixAcross(const TImageIn& image, std::int32_t canvasRow, const std::vector<TSpan>& columns,
               std::vector<std::uint64_t>& out) {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const TSpan c = columns[k];
    out[k] =
        static_cast<std::uint64_t>(c.Weight) * Spread(PixelOr(image, c.First, canvasRow)) +
        static_cast<std::uint64_t>(4 - c.Weight) * Spread(PixelOr(image, c.First + 1, canvasRow));
  }
}

// Separable: every canvas row that the rectangle needs is mixed across
// once, and each shown row mixes two of those down. The sums are those of
// the four weighted pixels, rounded once, so the bytes are the same.
void ScaleFractional(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                     std::int32_t outStride) {
  const std::vector<TSpan> columns = Spans(rect.Left, rect.Right, q);
  std::vector<std::uint64_t> upper(columns.size()), lower(columns.size());
  std::int64_t upperRow = INT64_MIN, lowerRow = INT64_MIN;
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    const TSpan r = SpanOf(y, q);
    if (r.First != upperRow) {
      if (r.First == lowerRow) {
        std::swap(upper, lower);
        lowerRow = INT64_MIN;
      } else {
        MixAcross(image, r.First, columns, upper);
      }
      upperRow = r.First;
    }
    if (r.Weight < 4 && lowerRow != std::int64_t{r.First} + 1) {
      MixAcross(image, r.First + 1, columns, lower);
      lowerRow = std::int64_t{r.First} + 1;
    }
    std::uint32_t* row = out + std::int64_t{y - rect.Top} * outStride;
    const auto w = static_cast<std::uint64_t>(r.Weight);
    if (r.Weight == 4) {
      for (std::size_t k = 0; k < columns.size(); ++k) row[k] = Gather16(4 * upper[k]);
    } else {
      for (std::size_t k = 0; k < columns.size(); ++k)
        row[k] = Gather16(w * upper[k] + (4 - w) * lower[k]);
    }
  }
}

}  // namespace

int ZoomInStep(int quarters) {
  return std::clamp(quarters + 1, MinZoomQuarters, MaxZoomQuarters);
}

int ZoomOutStep(int quarters) {
  return std::clamp(quarters - 1, MinZoomQuarters, MaxZoomQuarters);
}

int ZoomForDesktopScale(double desktopScale) {
  if (!(desktopScale > 0)) return MinZoomQuarters;  // also NaN
  // Half steps; the slack keeps 1.5 from becoming 1.4999... in binary.
  const double halves = std::floor(desktopScale * 2 + 1e-9);
  const double quarters = std::clamp(halves * 2, double{MinZoomQuarters}, double{MaxZoomQuarters});
  return static_cast<int>(quarters);
}

int LargestZoomFitting(std::int32_t width, std::int32_t height, std::int32_t availWidth,
                       std::int32_t availHeight) {
  int quarters = MaxZoomQuarters;
  while (quarters > MinZoomQuarters &&
         (ShownLength(width, quarters) > availWidth || ShownLength(height, quarters) > availHeight))
    --quarters;
  return quarters;
}

std::int32_t ShownLength(std::int32_t canvasLength, int quarters) {
  return Clamp32(CeilDiv(std::int64_t{canvasLength} * quarters, QuartersPerWhole));
}

std::int32_t CanvasLengthCovering(std::int32_t shownLength, int quarters) {
  return Clamp32(CeilDiv(std::int64_t{shownLength} * QuartersPerWhole, quarters));
}

std::int32_t CanvasPixelAt(std::int32_t shownPixel, int quarters) {
  return Clamp32(FloorDiv(std::int64_t{QuartersPerWhole} * shownPixel + 2, quarters));
}

TRect ShownRectOf(const TRect& r, int q) {
  auto first = [q](std::int32_t i) { return Clamp32(FloorDiv(std::int64_t{i} * q, 4)); };
  auto end = [q](std::int32_t i) { return Clamp32(CeilDiv(std::int64_t{i} * q, 4)); };
  return {first(r.Left), first(r.Top), end(r.Right), end(r.Bottom)};
}

TRect CanvasRectFor(const TRect& r, int q) {
  auto first = [q](std::int32_t j) { return Clamp32(FloorDiv(std::int64_t{j} * 4, q)); };
  auto end = [q](std::int32_t j) { return Clamp32(CeilDiv(std::int64_t{j} * 4, q)); };
  return {first(r.Left), first(r.Top), end(r.Right), end(r.Bottom)};
}

void ScaleRect(const TImageIn& image, int quarters, const TRect& shownRect, std::uint32_t* out,
               std::int32_t outStride) {
  if (shownRect.IsEmpty()) return;
  const int q = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  if (q % QuartersPerWhole == 0)
    ScaleWhole(image, q, shownRect, out, outStride);
  else
    ScaleFractional(image, q, shownRect, out, outStride);
}

}  // namespace platform
