// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/display/change_tracker.h"
#include "platform/display/zoom.h"

namespace platform::web {

// The picture as the page shows it: the canvas at the zoom, by the scaler
// every host shares, in RGBA bytes that the page's ImageData reads where
// they lie. An update scales again only the parts of the canvas's dirty
// rectangles whose pixels really changed (TChangeTracker). The image holds
// the picture in the rectangles the updates named; a host puts no others.
// Its memory is written a tile at a time, where a rectangle first reaches:
// a large zoom costs the page only the memory near the drawing.
class TShownImage {
 public:
  // The zoom in quarter steps (platform/display/zoom.h); a new one redraws all.
  void SetZoom(int quarters);
  int Zoom() const { return quarters_; }
  // The next update scales all of the canvas again.
  void ScaleAllAgain() { tracker_.Reset(); }
  // The host's picture is all white now (a new <canvas>): the next update
  // names only what differs from white, which before the first drawing is
  // nothing.
  void ClearedToWhite();

  // Brings the image up to the canvas, looking inside the dirty rectangles
  // only (all of it after a new zoom or canvas size). Returns the shown
  // rectangles to put again, each inside the image: all that were scaled
  // again, joined where putting some unchanged pixels more is cheaper than
  // one more call into the browser.
  const std::vector<TRect>& Update(const TCanvas& canvas, const std::vector<TRect>& dirty);

  // The image: Width() x Height() pixels, rows Width() apart, each the bytes
  // R, G, B, 255.
  const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.get()); }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  void Rescale(const TCanvas& canvas, const TRect& canvasRect);
  void WriteTilesUnder(const TRect& shown);

  int quarters_ = MinZoomQuarters;
  TChangeTracker tracker_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  // Not cleared when made; a tile is filled white when a rectangle first
  // reaches it. Every pixel never scaled since is white in the picture too:
  // an update names all of the canvas, or all that differs from white.
  std::unique_ptr<std::uint32_t[]> rgba_;
  // Rows of tiles, each row as wide as the image; bytes, not vector<bool>,
  // whose bit access costs the module more code than it saves in memory.
  std::vector<std::uint8_t> tileWritten_;
  std::vector<TRect> rescaled_;
};

}  // namespace platform::web
