// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/map_compose.h"

#include <cstddef>

#include "platform/canvas/tcolor.h"

namespace platform {

namespace {

// Without a branch, over rows that do not overlap, so that the compiler
// makes vector code of it: which pixels are white follows the drawing,
// which a branch predictor cannot guess (bq_bench BM_TickRectsComposed).
void ComposeRow(const std::uint32_t* __restrict from, const std::uint32_t* __restrict under,
                std::uint32_t* __restrict to, std::size_t count) {
  for (std::size_t x = 0; x < count; ++x) {
    const std::uint32_t white = 0u - std::uint32_t((from[x] & 0xFFFFFF) == clWhite);
    to[x] = (under[x] & white) | (from[x] & ~white);
  }
}

}  // namespace

void ComposeMapUnderCanvas(TImageView canvas, TImageView map, const TRect& rect,
                           TMutableImageView shown) {
  const auto columns = static_cast<std::size_t>(rect.Right - rect.Left);
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    const std::ptrdiff_t row = y, left = rect.Left;
    ComposeRow(canvas.Pixels + row * canvas.Stride + left, map.Pixels + row * map.Stride + left,
               shown.Pixels + row * shown.Stride + left, columns);
  }
}

void ComposeOverMap(const TCanvas& canvas, const std::uint32_t* shades,
                    const std::vector<TRect>& parts, TCanvas& composed) {
  const std::int32_t width = canvas.Width(), height = canvas.Height();
  std::vector<TRect> all;
  if (composed.Width() != width || composed.Height() != height) {
    composed.Resize(width, height);
    all = {{0, 0, width, height}};
  }
  std::vector<std::uint32_t> pixels;
  for (const TRect& rect : all.empty() ? parts : all) {
    const TRect r = IntersectionOf(rect, {0, 0, width, height});
    if (r.IsEmpty()) continue;
    // The rectangle's pixels only, as the composer sees them: image views
    // that start at the rectangle's top left.
    const std::ptrdiff_t at = std::ptrdiff_t{r.Top} * width + r.Left;
    const TRect local{0, 0, r.Right - r.Left, r.Bottom - r.Top};
    pixels.resize(static_cast<std::size_t>(AreaOf(r)));
    ComposeMapUnderCanvas({canvas.Bits() + at, width}, {shades + at, width}, local,
                          {pixels.data(), local.Right});
    composed.CopyIn(r, pixels);
  }
}

}  // namespace platform
