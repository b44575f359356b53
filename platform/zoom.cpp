// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoom.h"

#include <algorithm>
#include <bit>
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

// A canvas pixel (0x00RRGGBB) in the order the output wants. Both orders
// keep the three channels in the low three bytes of the word (RGBA as bytes
// in memory on a little-endian processor), so the mixing below treats them
// alike and only the top byte differs.
template <TPixelOrder Order>
constexpr std::uint32_t Ordered(std::uint32_t p) {
  if constexpr (Order == TPixelOrder::Xrgb) {
    return p;
  } else {
    static_assert(std::endian::native == std::endian::little, "RGBA bytes as a little-endian word");
    return 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
  }
}

template <TPixelOrder Order>
constexpr std::uint32_t TopByte = Order == TPixelOrder::Xrgb ? 0u : 0xFF000000u;

// Canvas pixels of one row from column first on, as many as out holds, in
// the output's order; white beyond the canvas, so that the loops below need
// no bounds checks.
template <TPixelOrder Order>
void LoadRow(const TImageIn& image, std::int64_t canvasRow, std::int64_t first,
             std::vector<std::uint32_t>& out) {
  constexpr std::uint32_t Paper = Ordered<Order>(White);
  const auto count = static_cast<std::int64_t>(out.size());
  const std::int64_t from = std::clamp<std::int64_t>(-first, 0, count);
  const std::int64_t to = std::clamp<std::int64_t>(image.Width - first, from, count);
  if (canvasRow < 0 || canvasRow >= image.Height || from == to) {
    std::fill(out.begin(), out.end(), Paper);
    return;
  }
  std::fill(out.begin(), out.begin() + from, Paper);
  const std::uint32_t* bits = image.Bits + canvasRow * image.Stride + (first + from);
  if constexpr (Order == TPixelOrder::Xrgb)
    std::copy(bits, bits + (to - from), out.begin() + from);
  else
    std::transform(bits, bits + (to - from), out.begin() + from, Ordered<Order>);
  std::fill(out.begin() + to, out.end(), Paper);
}

template <TPixelOrder Order>
void ScaleWhole(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                std::int32_t outStride) {
  const std::int32_t factor = q / QuartersPerWhole;
  const std::int32_t width = rect.Right - rect.Left;
  const std::int64_t firstColumn = FloorDiv(rect.Left, factor);
  std::vector<std::uint32_t> source(
      static_cast<std::size_t>(FloorDiv(std::int64_t{rect.Right} - 1, factor) - firstColumn + 1));
  std::int32_t lastSourceRow = INT32_MIN;
  std::uint32_t* lastRow = nullptr;
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    std::uint32_t* row = out + std::int64_t{y - rect.Top} * outStride;
    const std::int32_t sourceRow = Clamp32(FloorDiv(y, factor));
    if (sourceRow == lastSourceRow) {
      std::copy(lastRow, lastRow + width, row);
      continue;
    }
    LoadRow<Order>(image, sourceRow, firstColumn, source);
    if (factor == 1) {
      std::copy(source.begin(), source.end(), row);
    } else {
      // Each canvas pixel fills its block of the row (cut at the rectangle's edges).
      std::int64_t x = rect.Left;
      for (std::size_t i = 0; i < source.size(); ++i) {
        const std::int64_t end = std::min<std::int64_t>((firstColumn + 1 + i) * factor, rect.Right);
        std::fill(row + (x - rect.Left), row + (end - rect.Left), source[i]);
        x = end;
      }
    }
    lastSourceRow = sourceRow;
    lastRow = row;
  }
}

// The three channels of a pixel (its low three bytes) in 21-bit fields, so
// that weighted sums of up to 16 pixels add up in every field at once.
constexpr std::uint64_t Spread(std::uint32_t p) {
  return (std::uint64_t{(p >> 16) & 0xFF} << 42) | (std::uint64_t{(p >> 8) & 0xFF} << 21) |
         (p & 0xFF);
}

template <TPixelOrder Order>
constexpr std::uint32_t Gather16(std::uint64_t sums) {
  constexpr std::uint64_t Field = (1u << 21) - 1;
  return TopByte<Order> | static_cast<std::uint32_t>(((((sums >> 42) & Field) + 8) >> 4) << 16 |
                                                     ((((sums >> 21) & Field) + 8) >> 4) << 8 |
                                                     (((sums & Field) + 8) >> 4));
}

// The weighted sum of a canvas row's two pixels under a shown column
// (weights summing to 4), not yet rounded.
constexpr std::uint64_t Across(const std::uint32_t* pixels, std::uint64_t weight) {
  return weight * Spread(pixels[0]) + (4 - weight) * Spread(pixels[1]);
}

// A shown row inside one canvas row. Where a shown pixel lies inside one
// canvas pixel, or both of its pixels agree (the white paper, mostly),
// the mix is that pixel itself.
template <TPixelOrder Order>
void MixOneRow(const std::vector<TSpan>& columns, const std::uint32_t* upper, std::uint32_t* row) {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const TSpan c = columns[k];
    const std::uint32_t* a = upper + c.First;
    if (c.Weight == 4 || a[0] == a[1])
      row[k] = a[0];
    else
      row[k] = Gather16<Order>(4 * Across(a, static_cast<std::uint64_t>(c.Weight)));
  }
}

// A shown row across two canvas rows, the upper one with weight w.
template <TPixelOrder Order>
void MixTwoRows(const std::vector<TSpan>& columns, const std::uint32_t* upper,
                const std::uint32_t* lower, std::uint64_t w, std::uint32_t* row) {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const TSpan c = columns[k];
    const std::uint32_t* a = upper + c.First;
    const std::uint32_t* b = lower + c.First;
    const bool oneColumn = c.Weight == 4;
    if (a[0] == b[0] && (oneColumn || (a[0] == a[1] && b[0] == b[1]))) {
      row[k] = a[0];
    } else {
      const auto wc = static_cast<std::uint64_t>(c.Weight);
      row[k] = Gather16<Order>(w * Across(a, wc) + (4 - w) * Across(b, wc));
    }
  }
}

// Separable: every canvas row that the rectangle needs is read once into a
// buffer (in the output's order, white beyond the canvas), and each shown
// row mixes one or two of those. The sums are those of the four weighted pixels, rounded once.
template <TPixelOrder Order>
void ScaleFractional(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                     std::int32_t outStride) {
  std::vector<TSpan> columns = Spans(rect.Left, rect.Right, q);
  // Column spans from here on count from the first canvas column needed.
  const std::int64_t firstColumn = columns.front().First;
  for (TSpan& c : columns) c.First = static_cast<std::int32_t>(c.First - firstColumn);
  const auto rowLength = static_cast<std::size_t>(columns.back().First) + 2;
  std::vector<std::uint32_t> upper(rowLength), lower(rowLength);
  std::int64_t upperRow = INT64_MIN, lowerRow = INT64_MIN;
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    const TSpan r = SpanOf(y, q);
    if (r.First != upperRow) {
      if (r.First == lowerRow) {
        std::swap(upper, lower);
        lowerRow = INT64_MIN;
      } else {
        LoadRow<Order>(image, r.First, firstColumn, upper);
      }
      upperRow = r.First;
    }
    std::uint32_t* row = out + std::int64_t{y - rect.Top} * outStride;
    if (r.Weight == 4) {
      MixOneRow<Order>(columns, upper.data(), row);
      continue;
    }
    if (lowerRow != std::int64_t{r.First} + 1) {
      LoadRow<Order>(image, std::int64_t{r.First} + 1, firstColumn, lower);
      lowerRow = std::int64_t{r.First} + 1;
    }
    MixTwoRows<Order>(columns, upper.data(), lower.data(), static_cast<std::uint64_t>(r.Weight),
                      row);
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
               std::int32_t outStride, TPixelOrder order) {
  if (shownRect.IsEmpty()) return;
  const int q = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  const bool whole = q % QuartersPerWhole == 0;
  if (order == TPixelOrder::Xrgb)
    (whole ? ScaleWhole<TPixelOrder::Xrgb>
           : ScaleFractional<TPixelOrder::Xrgb>)(image, q, shownRect, out, outStride);
  else
    (whole ? ScaleWhole<TPixelOrder::Rgba>
           : ScaleFractional<TPixelOrder::Rgba>)(image, q, shownRect, out, outStride);
}

}  // namespace platform
