// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/shown_image.h"

#include <algorithm>

namespace platform::web {

namespace {

// A rectangle scaled costs about as much as scaling this many pixels more.
constexpr std::int64_t ScaledPixelsPerRectangle = 2048;
// A rectangle put costs the page a call into the browser, about as much as
// copying this many pixels more (chromium, headless: some 15 us a
// putImageData, against 0.2 ns a pixel copied). Putting unchanged pixels
// again is harmless: the image holds the whole picture.
constexpr std::int64_t PutPixelsPerRectangle = 32768;

}  // namespace

void TShownImage::SetZoom(int quarters) {
  quarters = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  if (quarters == quarters_) return;
  quarters_ = quarters;
  tracker_.Reset();
}

const std::vector<TRect>& TShownImage::Update(const TCanvas& canvas,
                                              const std::vector<TRect>& dirty) {
  rescaled_.clear();
  const std::int64_t slack = ScaledPixelsPerRectangle * QuartersPerWhole * QuartersPerWhole /
                             (std::int64_t{quarters_} * quarters_);
  const std::vector<TRect> changed = tracker_.TakeChanged(canvas, dirty, slack);
  const std::int32_t width = ShownLength(canvas.Width(), quarters_);
  const std::int32_t height = ShownLength(canvas.Height(), quarters_);
  if (width != width_ || height != height_) {  // the tracker then names all of the canvas
    width_ = width;
    height_ = height;
    rgba_.assign(std::size_t(width_) * std::size_t(height_), 0);
  }
  for (const TRect& rect : changed) Rescale(canvas, rect);
  JoinNearRects(rescaled_, PutPixelsPerRectangle);
  return rescaled_;
}

// Every shown pixel that a changed canvas pixel reaches is computed again
// (at a fractional zoom that includes the mixed pixels on the rectangle's rim).
void TShownImage::Rescale(const TCanvas& canvas, const TRect& canvasRect) {
  TRect shown = ShownRectOf(canvasRect, quarters_);
  shown = {std::max(shown.Left, 0), std::max(shown.Top, 0), std::min(shown.Right, width_),
           std::min(shown.Bottom, height_)};
  if (shown.IsEmpty()) return;
  const TImageIn image{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
  std::uint32_t* out = rgba_.data() + std::size_t(shown.Top) * std::size_t(width_) + shown.Left;
  ScaleRectAs<TPixelOrder::Rgba>(image, quarters_, shown, out, width_);
  rescaled_.push_back(shown);
}

}  // namespace platform::web
