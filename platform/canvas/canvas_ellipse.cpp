// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include <algorithm>
#include <cmath>

#include "platform/canvas/canvas.h"

// Ellipses. In a box of w x h pixels, the pixel in column c and row r belongs
// to the shape when its centre lies in the ellipse inscribed in the box:
//   u = 2c + 1 - w,  v = 2r + 1 - h  (twice the centre's offset from the box centre),
//   u^2 * h^2 + v^2 * w^2 <= w^2 * h^2.
// Shape pixels with a 4-neighbour outside the shape form the outline, drawn in
// the pen colour, solid and one pixel wide whatever the pen's width and style;
// the other shape pixels are filled with the brush. Pixels of the box outside
// the shape keep their colour. An empty or inverted box draws nothing.
// Every row of the shape is one run centred in the box, so a row is described
// by its inset: the number of box columns left out on each side.

namespace platform {

namespace {

// Largest s with s * s <= t.
std::uint64_t SquareRootFloor(std::uint64_t t) {
  auto s = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(t)));
  while (s > 0 && s > t / s) --s;
  while (s + 1 <= t / (s + 1)) ++s;
  return s;
}

__extension__ typedef unsigned __int128 U128;

// a * b as a 256-bit number {high, low}, for a, b < 2^127.
struct TWide {
  U128 High, Low;
  friend bool operator<=(TWide x, TWide y) {
    return x.High != y.High ? x.High < y.High : x.Low <= y.Low;
  }
};
TWide WideProduct(U128 a, U128 b) {
  constexpr U128 Mask = ~std::uint64_t{0};
  const U128 a0 = a & Mask, a1 = a >> 64, b0 = b & Mask, b1 = b >> 64;
  const U128 low = a0 * b0, middle1 = a0 * b1, middle2 = a1 * b0;
  const U128 middle = (low >> 64) + (middle1 & Mask) + (middle2 & Mask);
  return {a1 * b1 + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64),
          (middle << 64) | (low & Mask)};
}

// Largest |u| with u^2 h^2 + v^2 w^2 <= w^2 h^2, parity aside:
// floor(sqrt(w^2 (h^2 - v^2) / h^2)).
// Exact in 64-bit integers for boxes below 65536 pixels a side. Larger boxes
// (far-off coordinates, sides up to 2^32) test s h <= w sqrt(cut) as
// (s h)^2 <= w^2 cut in 256 bits, starting from a binary64 estimate: integers
// decide, so the pixels are the same on every processor.
std::int64_t RowReach(std::int64_t w, std::int64_t h, std::int64_t v) {
  const std::int64_t av = v < 0 ? -v : v;
  if (w < 65536 && h < 65536) {
    const auto ww = static_cast<std::uint64_t>(w * w);
    const auto cut = static_cast<std::uint64_t>((h - av) * (h + av));
    return static_cast<std::int64_t>(SquareRootFloor(ww * cut / static_cast<std::uint64_t>(h * h)));
  }
  const U128 cut = static_cast<U128>(h - av) * static_cast<U128>(h + av);
  const TWide bound = WideProduct(static_cast<U128>(w) * static_cast<U128>(w), cut);
  auto fits = [&](std::int64_t s) {
    const U128 sh = static_cast<U128>(s) * static_cast<U128>(h);
    return WideProduct(sh, sh) <= bound;
  };
  const double estimate =
      static_cast<double>(w) * std::sqrt(static_cast<double>(cut)) / static_cast<double>(h);
  std::int64_t s = std::clamp<std::int64_t>(static_cast<std::int64_t>(estimate), 0, w);
  while (s > 0 && !fits(s)) --s;
  while (s < w && fits(s + 1)) ++s;
  return s;
}

// Columns left out on each side of row r; (w + 1) / 2 for an empty row or a
// row outside the box.
std::int64_t Inset(std::int64_t w, std::int64_t h, std::int64_t r) {
  const std::int64_t empty = (w + 1) / 2;
  if (r < 0 || r >= h) return empty;
  std::int64_t reach = RowReach(w, h, 2 * r + 1 - h);
  if ((reach - (w + 1)) % 2 != 0) --reach;  // u has the parity of w + 1
  return reach < 0 ? empty : (w - 1 - reach) / 2;
}

}  // namespace

// Row r of the shape; the neighbour rows decide which of its pixels are outline.
// The narrower neighbour row lies inside this one, since rows narrow outwards.
TCanvas::TMaskRow TCanvas::MaskRow(std::int64_t w, std::int64_t h, std::int64_t r) {
  const std::int64_t inset = Inset(w, h, r);
  if (2 * inset >= w) return TMaskRow{};
  const std::int64_t neighbour = std::max(Inset(w, h, r - 1), Inset(w, h, r + 1));
  std::int64_t interiorBegin = std::max(neighbour, inset + 1);
  std::int64_t interiorEnd = std::min(w - neighbour, w - inset - 1);
  if (interiorBegin >= interiorEnd) interiorBegin = interiorEnd = w - inset;
  return TMaskRow{inset, interiorBegin, interiorEnd, w - inset};
}

const std::vector<TCanvas::TMaskRow>& TCanvas::EllipseMask(std::int32_t width,
                                                           std::int32_t height) {
  if (width == maskWidth_ && height == maskHeight_) return mask_;
  mask_.clear();
  maskBounds_ = TRect{};
  for (std::int32_t r = 0; r < height; ++r) {
    const TMaskRow row = MaskRow(width, height, r);
    mask_.push_back(row);
    if (row.OutlineBegin == row.OutlineEnd) continue;
    const auto left = static_cast<std::int32_t>(row.OutlineBegin);
    const auto right = static_cast<std::int32_t>(row.OutlineEnd);
    maskBounds_ = maskBounds_.IsEmpty() ? TRect{left, r, right, r + 1}
                                        : TRect{std::min(maskBounds_.Left, left), maskBounds_.Top,
                                                std::max(maskBounds_.Right, right), r + 1};
  }
  maskWidth_ = width;
  maskHeight_ = height;
  return mask_;
}

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (IsClear(TRect{x1, y1, x2, y2}))
    EllipseFast(x1, y1, x2, y2);
  else
    EllipseChecked(x1, y1, x2, y2);
}

// The box lies inside the image and clear of excluded rectangles.
void TCanvas::EllipseFast(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::vector<TMaskRow>& mask = EllipseMask(x2 - x1, y2 - y1);
  const TColor colour = Pen.Color;
  std::uint32_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(y1) * width_ + x1;
  for (const TMaskRow& span : mask) {
    std::fill(row + span.OutlineBegin, row + span.InteriorBegin, colour);
    std::fill(row + span.InteriorBegin, row + span.InteriorEnd, BrushColor);
    std::fill(row + span.InteriorEnd, row + span.OutlineEnd, colour);
    row += width_;
  }
  MarkDirty(std::int64_t{x1} + maskBounds_.Left, std::int64_t{y1} + maskBounds_.Top,
            std::int64_t{x1} + maskBounds_.Right, std::int64_t{y1} + maskBounds_.Bottom);
}

// Any box: only the rows inside the image are used. Small boxes (the dots
// at the image's edge or under the panel) share the fast path's cached mask;
// the rows of larger ones are computed one by one.
void TCanvas::EllipseChecked(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  constexpr std::int64_t CachedSize = 64;
  const std::int64_t w = std::int64_t{x2} - x1;
  const std::int64_t h = std::int64_t{y2} - y1;
  const std::vector<TMaskRow>* cached =
      w <= CachedSize && h <= CachedSize
          ? &EllipseMask(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h))
          : nullptr;
  const std::int64_t top = std::max<std::int64_t>(y1, 0);
  const std::int64_t bottom = std::min<std::int64_t>(y2, height_);
  for (std::int64_t y = top; y < bottom; ++y) {
    const TMaskRow span =
        cached ? (*cached)[static_cast<std::size_t>(y - y1)] : MaskRow(w, h, y - y1);
    FillSpan(y, x1 + span.OutlineBegin, x1 + span.InteriorBegin, Pen.Color);
    FillSpan(y, x1 + span.InteriorBegin, x1 + span.InteriorEnd, BrushColor);
    FillSpan(y, x1 + span.InteriorEnd, x1 + span.OutlineEnd, Pen.Color);
  }
}

}  // namespace platform
