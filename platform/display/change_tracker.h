// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas/canvas.h"

namespace platform {

// Which of the canvas's dirty pixels a host really has to show again. A tick
// draws the grating and every chain anew, so its dirty rectangles cover much
// more than what moved (each chain turns by one degree). The tracker keeps a
// copy of the pixels last shown and cuts each dirty rectangle into bands of
// BandRows rows, each shrunk to the columns that differ in it; bands that
// did not change at all are left out.
class TChangeTracker {
 public:
  static constexpr std::int32_t BandRows = 8;

  // The changed parts of the dirty rectangles, in canvas pixels; from now on
  // they count as shown. All of the canvas the first time, after a new
  // canvas size and after Reset(). A band joins the part above it (of the
  // same dirty rectangle) where that adds at most mergeSlack unchanged
  // pixels: a host that pays more per rectangle than per pixel (at a small
  // zoom) shows fewer, larger ones.
  std::vector<TRect> TakeChanged(const TCanvas& canvas, const std::vector<TRect>& dirty,
                                 std::int64_t mergeSlack = 0);
  void Reset() {
    width_ = height_ = -1;
    clearedTo_.reset();
  }
  // The host cleared all of its picture to one colour (a new surface): the
  // next call compares all of the canvas with that colour and names only
  // the parts that differ, not all of it.
  void ResetTo(TColor shownEverywhere) {
    Reset();
    clearedTo_ = shownEverywhere;
  }
  // The pixels of rect are shown as the canvas holds them now: a host that
  // repaints more than the tracker named (an exposed window, a repaint while
  // a box is open) tells it so, else a pixel drawn over and back between two
  // calls of TakeChanged would keep the picture of the moment in between.
  void Shown(const TCanvas& canvas, const TRect& rect);

 private:
  std::vector<TRect> ChangedParts(const TCanvas& canvas, const std::vector<TRect>& dirty,
                                  std::int64_t mergeSlack);
  TRect TakeChangedPart(const TCanvas& canvas, const TRect& band);

  std::int32_t width_ = -1;
  std::int32_t height_ = -1;
  std::vector<std::uint32_t> shown_;  // the canvas pixels last shown
  std::optional<TColor> clearedTo_;   // see ResetTo; until a canvas with pixels comes
};

// Joins two rectangles into their union wherever that adds at most `slack`
// pixels to theirs, until no two can be joined: for a host that pays more
// for a rectangle shown than for the unchanged pixels between two of them.
void JoinNearRects(std::vector<TRect>& rects, std::int64_t slack);

}  // namespace platform
