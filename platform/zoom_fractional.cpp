// SPDX-License-Identifier: GPL-3.0-or-later
// The scaler at fractional zooms: each shown pixel is the average of the
// canvas over its area. Between 1x and 4x a shown pixel meets at most two
// canvas columns and two canvas rows, with weights in quarters, so a shown
// pixel is the sum of at most four weighted canvas pixels, rounded once.
//
// Most of a drawing is paper, and a line is one or two canvas pixels wide:
// a shown row is filled by runs of alike canvas columns, and only the shown
// pixels where two different columns meet are mixed.
#include <algorithm>
#include <utility>

#include "platform/zoom_detail.h"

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
// counted from the first of those: the shown columns over canvas column i
// are [Begin[i], Begin[i + 1]); the last of them reaches into column i + 1
// when its weight is below 4.
struct TColumns {
  std::vector<TSpan> Spans;
  std::vector<std::int32_t> Begin;  // one more entry than a row has pixels
  std::int64_t FirstCanvasColumn = 0;

  TColumns(std::int32_t left, std::int32_t right, int q)
      : Spans(zoom_detail::Spans(left, right, q)) {
    FirstCanvasColumn = Spans.front().First;
    for (TSpan& c : Spans) c.First = static_cast<std::int32_t>(c.First - FirstCanvasColumn);
    const auto pixels = static_cast<std::size_t>(Spans.back().First) + 2;
    Begin.assign(pixels + 1, static_cast<std::int32_t>(Spans.size()));
    for (std::size_t k = Spans.size(); k-- > 0;)
      Begin[static_cast<std::size_t>(Spans[k].First)] = static_cast<std::int32_t>(k);
    for (std::size_t i = pixels; i-- > 0;) Begin[i] = std::min(Begin[i], Begin[i + 1]);
  }
  std::size_t Pixels() const { return Begin.size() - 1; }
};

// Fills a shown row by runs of canvas columns that are alike (same(a, b)):
// every shown column over a run has the run's value (value(i) for its first
// column i), but one that reaches past the run's end, which is mixed
// (mix(k)).
template <typename Same, typename Value, typename Mix>
void FillByRuns(const TColumns& columns, Same same, Value value, Mix mix, std::uint32_t* row) {
  const auto pixels = static_cast<std::int32_t>(columns.Pixels());
  for (std::int32_t i = 0; i + 1 < pixels;) {  // the last pixel begins no column
    std::int32_t j = i;
    while (j + 1 < pixels && same(j + 1, i)) ++j;
    const std::int32_t begin = columns.Begin[static_cast<std::size_t>(i)];
    const std::int32_t end = columns.Begin[static_cast<std::size_t>(j) + 1];
    if (begin < end) {
      std::fill(row + begin, row + end, value(i));
      const TSpan last = columns.Spans[static_cast<std::size_t>(end) - 1];
      if (last.First == j && last.Weight != 4) row[end - 1] = mix(end - 1);
    }
    i = j + 1;
  }
}

// A shown row inside one canvas row (pixels in the output's order).
template <TPixelOrder Order>
void MixOneRow(const TColumns& columns, const std::uint32_t* p, std::uint32_t* row) {
  FillByRuns(
      columns, [p](std::int32_t a, std::int32_t b) { return p[a] == p[b]; },
      [p](std::int32_t i) { return p[i]; },
      [&columns, p](std::int32_t k) {
        const TSpan c = columns.Spans[static_cast<std::size_t>(k)];
        return Gather16<Order>(4 * Across(p + c.First, static_cast<std::uint64_t>(c.Weight)));
      },
      row);
}

// A shown row across two canvas rows, the upper one with weight w. Over a
// run of columns alike in both rows the mix is only the vertical one.
template <TPixelOrder Order>
void MixTwoRows(const TColumns& columns, const std::uint32_t* upper, const std::uint32_t* lower,
                std::uint64_t w, std::uint32_t* row) {
  FillByRuns(
      columns,
      [upper, lower](std::int32_t a, std::int32_t b) {
        return upper[a] == upper[b] && lower[a] == lower[b];
      },
      [upper, lower, w](std::int32_t i) {
        if (upper[i] == lower[i]) return upper[i];
        return Gather16<Order>(4 * (w * Spread(upper[i]) + (4 - w) * Spread(lower[i])));
      },
      [&columns, upper, lower, w](std::int32_t k) {
        const TSpan c = columns.Spans[static_cast<std::size_t>(k)];
        const auto wc = static_cast<std::uint64_t>(c.Weight);
        return Gather16<Order>(w * Across(upper + c.First, wc) +
                               (4 - w) * Across(lower + c.First, wc));
      },
      row);
}

// The shown rows inside a canvas row are alike: the first is mixed, the
// others are copied; and where the next canvas row has the same pixels
// (the paper, mostly), its shown rows are copies too.
template <TPixelOrder Order>
class TInsideRows {
 public:
  explicit TInsideRows(const TColumns& columns) : columns_(columns) {}

  void Write(const std::vector<std::uint32_t>& pixels, std::uint32_t* row) {
    if (last_ != nullptr && pixels == pixels_) {
      std::copy(last_, last_ + columns_.Spans.size(), row);
    } else {
      MixOneRow<Order>(columns_, pixels.data(), row);
      pixels_ = pixels;
    }
    last_ = row;
  }

 private:
  const TColumns& columns_;
  std::vector<std::uint32_t> pixels_;  // the canvas pixels under last_
  const std::uint32_t* last_ = nullptr;
};

}  // namespace

// Separable in its reading: every canvas row that the rectangle needs is
// read once into a buffer (in the output's order, white beyond the canvas),
// and each shown row mixes one or two of those. A shown row across two
// canvas rows that agree is mixed inside one of them: the same sums.
template <TPixelOrder Order>
void ScaleFractional(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                     std::int32_t outStride) {
  const TColumns columns(rect.Left, rect.Right, q);
  const std::int64_t firstColumn = columns.FirstCanvasColumn;
  std::vector<std::uint32_t> upper(columns.Pixels()), lower(columns.Pixels());
  std::int64_t upperRow = INT64_MIN, lowerRow = INT64_MIN;
  TInsideRows<Order> inside(columns);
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
    if (r.Weight != 4 && lowerRow != std::int64_t{r.First} + 1) {
      LoadRow<Order>(image, std::int64_t{r.First} + 1, firstColumn, lower);
      lowerRow = std::int64_t{r.First} + 1;
    }
    std::uint32_t* row = out + std::int64_t{y - rect.Top} * outStride;
    if (r.Weight == 4 || upper == lower)
      inside.Write(upper, row);
    else
      MixTwoRows<Order>(columns, upper.data(), lower.data(), static_cast<std::uint64_t>(r.Weight),
                        row);
  }
}

template void ScaleFractional<TPixelOrder::Xrgb>(const TImageIn&, int, const TRect&, std::uint32_t*,
                                                 std::int32_t);
template void ScaleFractional<TPixelOrder::Rgba>(const TImageIn&, int, const TRect&, std::uint32_t*,
                                                 std::int32_t);

}  // namespace platform::zoom_detail
