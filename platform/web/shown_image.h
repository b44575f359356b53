// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/zoom.h"

namespace platform::web {

// The picture as the page shows it: the canvas at the zoom, by the scaler
// every host shares, in RGBA bytes that the page's ImageData reads where
// they lie. It keeps the canvas pixels it last showed, so an update looks
// only inside the canvas's dirty rectangles, finds the pixels that really
// differ there (a tick redraws the grating and every chain, but moves each
// chain by a degree) and scales just those parts again.
class TShownImage {
 public:
  // Rows compared as one band: each band of a dirty rectangle shrinks to
  // the columns that differ in it.
  static constexpr std::int32_t BandRows = 8;

  // The zoom in quarter steps (platform/zoom.h); a new one redraws all.
  void SetZoom(int quarters);
  int Zoom() const { return quarters_; }

  // Brings the image up to the canvas, looking inside the dirty rectangles
  // only (all of it after a new zoom or canvas size). Returns the shown
  // rectangles that were scaled again, each inside the image.
  const std::vector<TRect>& Update(const TCanvas& canvas, const std::vector<TRect>& dirty);

  // The image: Width() x Height() pixels, rows Width() apart, each the bytes
  // R, G, B, 255.
  const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  void Redraw(const TCanvas& canvas);
  void Rescale(const TCanvas& canvas, const TRect& canvasRect);
  // The part of one band of rows that differs from the pixels last shown,
  // which then take the canvas's; empty when nothing differs.
  TRect TakeChangedPart(const TCanvas& canvas, std::int32_t left, std::int32_t top,
                        std::int32_t right, std::int32_t bottom);

  int quarters_ = MinZoomQuarters;
  bool redrawAll_ = true;
  std::int32_t canvasWidth_ = 0;
  std::int32_t canvasHeight_ = 0;
  std::vector<std::uint32_t> lastShown_;  // the canvas pixels the image was made from
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::uint32_t> rgba_;
  std::vector<TRect> rescaled_;
};

}  // namespace platform::web
