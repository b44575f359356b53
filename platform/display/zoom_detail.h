// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// The arithmetic that the scaler's parts share (platform/zoom.h): exact
// integer division, the canvas pixels under a shown pixel, and canvas rows
// read in the order the output wants.

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/display/zoom.h"

namespace platform::zoom_detail {

constexpr std::uint32_t White = 0x00FFFFFF;

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  return -FloorDiv(-a, b);
}
inline std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Shown pixel j spans [4j, 4j + 4) and canvas pixel i spans [q i, q i + q),
// both in units of 1/q canvas pixel. At a zoom of 1x or more a shown pixel
// meets at most two canvas pixels: First, and First + 1 with weight 4 - Weight.
struct TSpan {
  std::int32_t First;
  std::int32_t Weight;  // 1..4
};

inline TSpan SpanOf(std::int32_t j, int q) {
  const std::int64_t start = std::int64_t{QuartersPerWhole} * j;
  const std::int64_t first = FloorDiv(start, q);
  const std::int64_t weight = std::min<std::int64_t>(q * (first + 1) - start, QuartersPerWhole);
  return {Clamp32(first), static_cast<std::int32_t>(weight)};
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
void ScaleFractional(const TImageIn& image, int q, const TRect& rect, std::uint32_t* out,
                     std::int32_t outStride);

}  // namespace platform::zoom_detail
