// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/canvas/canvas_rect.h"

namespace platform {

// What a canvas drew since the host last looked, as a few rectangles rather
// than one union: a tick redraws ten chains spread over the picture, and the
// union of their boxes would make the host copy (and at a zoom, scale) most
// of the picture every 100 ms. A box that overlaps or nearly touches one
// already held, and adds little area to it, is merged into it; beyond
// MaxRects the two whose union wastes least are merged.
class TDirtyRegion {
 public:
  static constexpr std::size_t MaxRects = 16;

  void Add(const TRect& box);
  bool IsEmpty() const { return rects_.empty(); }
  // The smallest rectangle that holds every box added.
  TRect Bounds() const;
  // The rectangles, each clipped to [0, width) x [0, height); empties the region.
  std::vector<TRect> Take(std::int32_t width, std::int32_t height);
  void Clear() { rects_.clear(); }

 private:
  void MergeClosestPair();

  std::vector<TRect> rects_;
};

}  // namespace platform
