// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/shown_image.h"

#include <algorithm>
#include <cstring>

namespace platform::web {

void TShownImage::SetZoom(int quarters) {
  quarters = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  if (quarters == quarters_) return;
  quarters_ = quarters;
  redrawAll_ = true;
}

const std::vector<TRect>& TShownImage::Update(const TCanvas& canvas,
                                              const std::vector<TRect>& dirty) {
  rescaled_.clear();
  if (redrawAll_ || canvas.Width() != canvasWidth_ || canvas.Height() != canvasHeight_) {
    Redraw(canvas);
    return rescaled_;
  }
  for (const TRect& rect : dirty) {
    const TRect inside{std::max(rect.Left, 0), std::max(rect.Top, 0),
                       std::min(rect.Right, canvasWidth_), std::min(rect.Bottom, canvasHeight_)};
    for (std::int32_t top = inside.Top; top < inside.Bottom; top += BandRows) {
      const std::int32_t bottom = std::min(top + BandRows, inside.Bottom);
      const TRect changed = TakeChangedPart(canvas, inside.Left, top, inside.Right, bottom);
      if (!changed.IsEmpty()) Rescale(canvas, changed);
    }
  }
  return rescaled_;
}

void TShownImage::Redraw(const TCanvas& canvas) {
  redrawAll_ = false;
  canvasWidth_ = canvas.Width();
  canvasHeight_ = canvas.Height();
  lastShown_.assign(canvas.Bits(), canvas.Bits() + std::size_t(canvasWidth_) * canvasHeight_);
  width_ = ShownLength(canvasWidth_, quarters_);
  height_ = ShownLength(canvasHeight_, quarters_);
  rgba_.assign(std::size_t(width_) * std::size_t(height_), 0);
  Rescale(canvas, {0, 0, canvasWidth_, canvasHeight_});
}

// Every shown pixel that a changed canvas pixel reaches is computed again
// (at a fractional zoom that includes the mixed pixels on the rectangle's rim).
void TShownImage::Rescale(const TCanvas& canvas, const TRect& canvasRect) {
  TRect shown = ShownRectOf(canvasRect, quarters_);
  shown = {std::max(shown.Left, 0), std::max(shown.Top, 0), std::min(shown.Right, width_),
           std::min(shown.Bottom, height_)};
  if (shown.IsEmpty()) return;
  const TImageIn image{canvas.Bits(), canvasWidth_, canvasHeight_, canvasWidth_};
  std::uint32_t* out = rgba_.data() + std::size_t(shown.Top) * std::size_t(width_) + shown.Left;
  ScaleRect(image, quarters_, shown, out, width_, TPixelOrder::Rgba);
  rescaled_.push_back(shown);
}

TRect TShownImage::TakeChangedPart(const TCanvas& canvas, std::int32_t left, std::int32_t top,
                                   std::int32_t right, std::int32_t bottom) {
  TRect changed{right, bottom, left, top};  // empty until a difference is found
  for (std::int32_t y = top; y < bottom; ++y) {
    const std::size_t row = std::size_t(y) * std::size_t(canvasWidth_);
    const std::uint32_t* now = canvas.Bits() + row;
    const std::uint32_t* was = lastShown_.data() + row;
    std::int32_t first = left;
    while (first < right && now[first] == was[first]) ++first;
    if (first == right) continue;
    std::int32_t end = right;
    while (now[end - 1] == was[end - 1]) --end;
    changed = {std::min(changed.Left, first), std::min(changed.Top, y),
               std::max(changed.Right, end), y + 1};
  }
  if (changed.IsEmpty()) return {};
  for (std::int32_t y = changed.Top; y < changed.Bottom; ++y) {
    const std::size_t offset = std::size_t(y) * std::size_t(canvasWidth_) + changed.Left;
    std::memcpy(lastShown_.data() + offset, canvas.Bits() + offset,
                std::size_t(changed.Right - changed.Left) * sizeof(std::uint32_t));
  }
  return changed;
}

}  // namespace platform::web
