// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/canvas/dirty_region.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// Extra area a merge may waste: about one pointer chain's neighbourhood, so
// that the marks of one chain end in one rectangle.
constexpr std::int64_t MergeSlack = 48 * 48;

bool Holds(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

// What merging the two would paint that neither covers (overlaps counted
// twice, so this is at most the true waste).
std::int64_t Waste(const TRect& a, const TRect& b) {
  return AreaOf(UnionOf(a, b)) - AreaOf(a) - AreaOf(b);
}

}  // namespace

void TDirtyRegion::Add(const TRect& box) {
  if (box.IsEmpty()) return;
  for (TRect& rect : rects_) {
    if (Holds(rect, box)) return;
    if (Waste(rect, box) <= MergeSlack) {
      rect = UnionOf(rect, box);
      return;
    }
  }
  rects_.push_back(box);
  if (rects_.size() > MaxRects) MergeClosestPair();
}

void TDirtyRegion::MergeClosestPair() {
  std::size_t first = 0, second = 1;
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = 0; i < rects_.size(); ++i)
    for (std::size_t j = i + 1; j < rects_.size(); ++j)
      if (const std::int64_t waste = Waste(rects_[i], rects_[j]); waste < least) {
        least = waste;
        first = i, second = j;
      }
  rects_[first] = UnionOf(rects_[first], rects_[second]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
}

TRect TDirtyRegion::Bounds() const {
  if (rects_.empty()) return {};
  TRect bounds = rects_.front();
  for (const TRect& rect : rects_) bounds = UnionOf(bounds, rect);
  return bounds;
}

std::vector<TRect> TDirtyRegion::Take(std::int32_t width, std::int32_t height) {
  std::vector<TRect> taken;
  for (const TRect& rect : rects_) {
    const TRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width),
                        std::min(rect.Bottom, height)};
    if (!clipped.IsEmpty()) taken.push_back(clipped);
  }
  rects_.clear();
  return taken;
}

}  // namespace platform
