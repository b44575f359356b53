// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/shown_image.h"

#include <algorithm>

namespace platform::web {

namespace {

// A rectangle scaled costs about as much as scaling this many pixels more.
constexpr std::int64_t ScaledPixelsPerRectangle = 2048;
// A rectangle put costs the page a call into the browser (chromium,
// headless: some 15 us a putImageData), about as much as scaling and
// putting this many pixels more (2 to 3 ns a pixel at 1.5x in
// WebAssembly). The unchanged pixels between joined parts are scaled again
// too, so that the image needs to hold nothing that no update named.
constexpr std::int64_t PutPixelsPerRectangle = 8192;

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
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    rgba_.reset(new std::uint32_t[std::size_t(width_) * std::size_t(height_)]);
  }
  // Every shown pixel that a changed canvas pixel reaches is computed again
  // (at a fractional zoom that includes the mixed pixels on the rim).
  for (const TRect& rect : changed) {
    const TRect shown = ShownRectOf(rect, quarters_);
    const TRect inside{std::max(shown.Left, 0), std::max(shown.Top, 0),
                       std::min(shown.Right, width_), std::min(shown.Bottom, height_)};
    if (!inside.IsEmpty()) rescaled_.push_back(inside);
  }
  JoinNearRects(rescaled_, PutPixelsPerRectangle);
  for (const TRect& shown : rescaled_) Rescale(canvas, shown);
  return rescaled_;
}

void TShownImage::Rescale(const TCanvas& canvas, const TRect& shown) {
  const TImageIn image{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
  std::uint32_t* out = rgba_.get() + std::size_t(shown.Top) * std::size_t(width_) + shown.Left;
  ScaleRectAs<TPixelOrder::Rgba>(image, quarters_, shown, out, width_);
}

}  // namespace platform::web
