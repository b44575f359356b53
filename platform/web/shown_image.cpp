// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/shown_image.h"

#include <algorithm>

namespace platform::web {

namespace {

// A rectangle scaled costs about as much as scaling this many pixels more.
constexpr std::int64_t ScaledPixelsPerRectangle = 2048;
// A rectangle put costs the page a call into the browser, about as much as
// copying this many pixels more (chromium, headless: some 15 us a
// putImageData, against 0.2 ns a pixel copied). Putting unchanged pixels
// again is harmless: the image holds the picture wherever it was written.
constexpr std::int64_t PutPixelsPerRectangle = 32768;

// The image's memory is written in tiles of this many shown pixels square.
constexpr std::int32_t TileSize = 64;

constexpr std::int32_t TilesIn(std::int32_t length) {
  return (length + TileSize - 1) / TileSize;
}

}  // namespace

void TShownImage::SetZoom(int quarters) {
  quarters = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  if (quarters == quarters_) return;
  quarters_ = quarters;
  tracker_.Reset();
}

// What the image holds from before is not put again unless scaled anew.
void TShownImage::ClearedToWhite() {
  tracker_.ResetTo(clWhite);
  std::fill(tileWritten_.begin(), tileWritten_.end(), std::uint8_t{0});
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
    tileWritten_.assign(std::size_t(TilesIn(width_)) * std::size_t(TilesIn(height_)), 0);
  }
  for (const TRect& rect : changed) Rescale(canvas, rect);
  JoinNearRects(rescaled_, PutPixelsPerRectangle);
  for (const TRect& shown : rescaled_) WriteTilesUnder(shown);
  return rescaled_;
}

// Every shown pixel that a changed canvas pixel reaches is computed again
// (at a fractional zoom that includes the mixed pixels on the rectangle's rim).
void TShownImage::Rescale(const TCanvas& canvas, const TRect& canvasRect) {
  TRect shown = ShownRectOf(canvasRect, quarters_);
  shown = {std::max(shown.Left, 0), std::max(shown.Top, 0), std::min(shown.Right, width_),
           std::min(shown.Bottom, height_)};
  if (shown.IsEmpty()) return;
  WriteTilesUnder(shown);
  const TImageIn image{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
  std::uint32_t* out = rgba_.get() + std::size_t(shown.Top) * std::size_t(width_) + shown.Left;
  ScaleRectAs<TPixelOrder::Rgba>(image, quarters_, shown, out, width_);
  rescaled_.push_back(shown);
}

// The tiles under a shown rectangle that were never written are filled white.
void TShownImage::WriteTilesUnder(const TRect& shown) {
  constexpr std::uint32_t White = 0xFFFFFFFF;  // R, G, B and A all 255
  for (std::int32_t ty = shown.Top / TileSize; ty <= (shown.Bottom - 1) / TileSize; ++ty) {
    for (std::int32_t tx = shown.Left / TileSize; tx <= (shown.Right - 1) / TileSize; ++tx) {
      const std::size_t tile = std::size_t(ty) * std::size_t(TilesIn(width_)) + std::size_t(tx);
      if (tileWritten_[tile]) continue;
      tileWritten_[tile] = 1;
      const std::int32_t left = tx * TileSize, right = std::min(left + TileSize, width_);
      for (std::int32_t y = ty * TileSize; y < std::min((ty + 1) * TileSize, height_); ++y) {
        std::uint32_t* row = rgba_.get() + std::size_t(y) * std::size_t(width_);
        std::fill(row + left, row + right, White);
      }
    }
  }
}

}  // namespace platform::web
