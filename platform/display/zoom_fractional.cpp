// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The scaler at fractional zooms: each shown pixel is the average of the
// canvas over its area. Between 1x and 4x a shown pixel meets at most two
// canvas columns and two canvas rows, with weights in quarters, so a shown
// pixel is the sum of at most four weighted canvas pixels, rounded once.
//
// Most of a drawing is paper, and a line is one or two canvas pixels wide:
// a shown pixel is mostly the canvas pixel under it, and only where two
// different canvas pixels meet under one shown pixel is there anything to
// mix. A shown row is first filled with the canvas pixel each shown pixel
// starts in, then mixed where its area holds a different one.
#include <algorithm>
#include <utility>

#include "platform/display/zoom_detail.h"

namespace platform::zoom_detail {

namespace {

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

// The shown columns of a rectangle over the canvas columns it needs,
// counted from the first of those: column k starts in canvas column
// First[k] and, where Weight[k] is below 4, reaches into First[k] + 1. The
// shown columns that start in canvas column i are [Begin[i], Begin[i + 1]).
struct TColumns {
  std::vector<std::int32_t> First;
  std::vector<std::int32_t> Weight;
  std::vector<std::int32_t> Mixed;  // the columns whose weight is below 4
  std::vector<std::int32_t> Begin;  // one more entry than a row has pixels
  std::int64_t FirstCanvasColumn = 0;

  TColumns(std::int32_t left, std::int32_t right, int q) {
    const auto count = static_cast<std::size_t>(right - left);
    First.reserve(count);
    Weight.reserve(count);
    for (std::int32_t j = left; j < right; ++j) {
      const TSpan c = SpanOf(j, q);
      if (c.Weight != QuartersPerWhole) Mixed.push_back(static_cast<std::int32_t>(First.size()));
      First.push_back(c.First);
      Weight.push_back(c.Weight);
    }
    FirstCanvasColumn = First.front();
    for (std::int32_t& first : First) first = static_cast<std::int32_t>(first - FirstCanvasColumn);
    const auto columns = static_cast<std::int32_t>(First.size());
    Begin.assign(Pixels() + 1, columns);
    for (std::int32_t k = columns; k-- > 0;) Begin[static_cast<std::size_t>(First[k])] = k;
    for (std::size_t i = Pixels(); i-- > 0;) Begin[i] = std::min(Begin[i], Begin[i + 1]);
  }
  std::size_t Count() const { return First.size(); }
  std::size_t Pixels() const { return static_cast<std::size_t>(First.back()) + 2; }
};

// Shown column k of a row inside one canvas row (pixels in the output's order).
template <TPixelOrder Order>
std::uint32_t MixAcross(const TColumns& columns, std::size_t k, const std::uint32_t* p) {
  const std::int32_t first = columns.First[k];
  return Gather16<Order>(4 * Across(p + first, static_cast<std::uint64_t>(columns.Weight[k])));
}

// Shown column k of a row across two canvas rows, the upper one with weight w.
template <TPixelOrder Order>
std::uint32_t MixFour(const TColumns& columns, std::size_t k, const std::uint32_t* upper,
                      const std::uint32_t* lower, std::uint64_t w) {
  const std::int32_t first = columns.First[k];
  const auto wc = static_cast<std::uint64_t>(columns.Weight[k]);
  return Gather16<Order>(w * Across(upper + first, wc) + (4 - w) * Across(lower + first, wc));
}

// A shown row inside one canvas row: the canvas pixel each shown column
// starts in, mixed where the column reaches into a different one.
template <TPixelOrder Order>
void InsideRow(const TColumns& columns, const std::uint32_t* p, std::uint32_t* row) {
  const std::int32_t* first = columns.First.data();
  for (std::size_t k = 0; k < columns.Count(); ++k) row[k] = p[first[k]];
  for (const std::int32_t k : columns.Mixed) {
    if (p[first[k]] != p[first[k] + 1]) row[k] = MixAcross<Order>(columns, std::size_t(k), p);
  }
}

// A shown row across two canvas rows, given the row inside the upper one:
// where the two canvas rows agree, the vertical mix changes nothing; every
// shown column over a canvas column where they differ is mixed again. Those
// inside that column share one value; one that reaches into a neighbour
// mixes all four pixels.
template <TPixelOrder Order>
void MixAcrossRows(const TColumns& columns, const std::uint32_t* upper, const std::uint32_t* lower,
                   std::uint64_t w, std::uint32_t* row) {
  const auto pixels = static_cast<std::int32_t>(columns.Pixels());
  std::int32_t done = 0;  // the shown columns before it are final
  for (std::int32_t i = 0; i < pixels; ++i) {
    if (upper[i] == lower[i]) continue;
    const std::int32_t begin = columns.Begin[std::size_t(i)];
    const std::int32_t end = columns.Begin[std::size_t(i) + 1];
    const std::int32_t before = begin - 1;  // may reach into column i from the left
    if (before >= done && columns.First[std::size_t(before)] == i - 1 &&
        columns.Weight[std::size_t(before)] != QuartersPerWhole)
      row[before] = MixFour<Order>(columns, std::size_t(before), upper, lower, w);
    std::int32_t k = std::max(done, begin);
    if (k < end) {
      const std::uint32_t inside =
          Gather16<Order>(4 * (w * Spread(upper[i]) + (4 - w) * Spread(lower[i])));
      for (; k < end; ++k)
        row[k] = columns.Weight[std::size_t(k)] == QuartersPerWhole
                     ? inside
                     : MixFour<Order>(columns, std::size_t(k), upper, lower, w);
    }
    done = std::max(done, end);
  }
}

}  // namespace

// Separable in its reading: every canvas row that the rectangle needs is
// read once into a buffer (in the output's order, white beyond the canvas),
// and its shown row inside it computed once; each shown row starts as a
// copy of that and mixes in the next canvas row where that differs.
template <TPixelOrder Order>
void ScaleFractional(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                     std::int32_t outStride) {
  const TColumns columns(rect.Left, rect.Right, q);
  const std::int64_t firstColumn = columns.FirstCanvasColumn;
  std::vector<std::uint32_t> upper(columns.Pixels()), lower(columns.Pixels()),
      inside(columns.Count());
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
      InsideRow<Order>(columns, upper.data(), inside.data());
    }
    std::uint32_t* row = out + std::int64_t{y - rect.Top} * outStride;
    std::copy(inside.begin(), inside.end(), row);
    if (r.Weight == QuartersPerWhole) continue;
    if (lowerRow != std::int64_t{r.First} + 1) {
      LoadRow<Order>(image, std::int64_t{r.First} + 1, firstColumn, lower);
      lowerRow = std::int64_t{r.First} + 1;
    }
    MixAcrossRows<Order>(columns, upper.data(), lower.data(), static_cast<std::uint64_t>(r.Weight),
                         row);
  }
}

template void ScaleFractional<TPixelOrder::Xrgb>(const TImageIn&, int, const TRect&, std::uint32_t*,
                                                 std::int32_t);
template void ScaleFractional<TPixelOrder::Rgba>(const TImageIn&, int, const TRect&, std::uint32_t*,
                                                 std::int32_t);

}  // namespace platform::zoom_detail
