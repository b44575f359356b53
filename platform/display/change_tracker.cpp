// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/change_tracker.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Pixels compared a chunk at a time, without a branch inside the chunk (a
// loop the compiler can vectorize; memcmp would be a byte loop in
// WebAssembly): most of a dirty rectangle is unchanged paper.
constexpr std::int32_t Chunk = 16;

bool SameChunk(const std::uint32_t* a, const std::uint32_t* b) {
  std::uint32_t differing = 0;
  for (std::int32_t i = 0; i < Chunk; ++i) differing |= a[i] ^ b[i];
  return differing == 0;
}

// The first column in [from, to) where the rows differ; to if none.
std::int32_t FirstDifference(const std::uint32_t* now, const std::uint32_t* was, std::int32_t from,
                             std::int32_t to) {
  while (to - from >= Chunk && SameChunk(now + from, was + from)) from += Chunk;
  while (from < to && now[from] == was[from]) ++from;
  return from;
}

// One past the last column in [from, to) where the rows differ, given one.
std::int32_t EndOfDifference(const std::uint32_t* now, const std::uint32_t* was, std::int32_t from,
                             std::int32_t to) {
  while (to - from >= Chunk && SameChunk(now + to - Chunk, was + to - Chunk)) to -= Chunk;
  while (now[to - 1] == was[to - 1]) --to;
  return to;
}

}  // namespace

std::vector<TRect> TChangeTracker::TakeChanged(const TCanvas& canvas,
                                               const std::vector<TRect>& dirty,
                                               std::int64_t mergeSlack) {
  if (canvas.Width() != width_ || canvas.Height() != height_) {
    width_ = canvas.Width();
    height_ = canvas.Height();
    const std::size_t pixels = std::size_t(std::max(width_, 0)) * std::size_t(std::max(height_, 0));
    if (pixels == 0) {
      shown_.clear();
      return {};
    }
    if (clearedTo_) {
      shown_.assign(pixels, *clearedTo_);
      clearedTo_.reset();
      return ChangedParts(canvas, {TRect{0, 0, width_, height_}}, mergeSlack);
    }
    shown_.assign(canvas.Bits(), canvas.Bits() + pixels);
    return {TRect{0, 0, width_, height_}};
  }
  return ChangedParts(canvas, dirty, mergeSlack);
}

std::vector<TRect> TChangeTracker::ChangedParts(const TCanvas& canvas,
                                                const std::vector<TRect>& dirty,
                                                std::int64_t mergeSlack) {
  std::vector<TRect> changed;
  for (const TRect& rect : dirty) {
    const TRect inside{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width_),
                       std::min(rect.Bottom, height_)};
    const std::size_t first = changed.size();  // the parts of this rectangle
    for (std::int32_t top = inside.Top; top < inside.Bottom; top += BandRows) {
      const TRect band{inside.Left, top, inside.Right, std::min(top + BandRows, inside.Bottom)};
      const TRect part = TakeChangedPart(canvas, band);
      if (part.IsEmpty()) continue;
      if (changed.size() > first) {
        TRect& above = changed.back();
        const TRect joined = UnionOf(above, part);
        if (AreaOf(joined) - AreaOf(above) - AreaOf(part) <= mergeSlack) {
          above = joined;
          continue;
        }
      }
      changed.push_back(part);
    }
  }
  return changed;
}

void TChangeTracker::Shown(const TCanvas& canvas, const TRect& rect) {
  if (canvas.Width() != width_ || canvas.Height() != height_) return;  // all is new anyway
  const TRect inside{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width_),
                     std::min(rect.Bottom, height_)};
  if (inside.Right <= inside.Left) return;
  for (std::int32_t y = inside.Top; y < inside.Bottom; ++y) {
    const std::size_t offset = std::size_t(y) * std::size_t(width_) + std::size_t(inside.Left);
    std::memcpy(shown_.data() + offset, canvas.Bits() + offset,
                std::size_t(inside.Right - inside.Left) * sizeof(std::uint32_t));
  }
}

void JoinNearRects(std::vector<TRect>& rects, std::int64_t slack) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const TRect both = UnionOf(rects[i], rects[j]);
        if (AreaOf(both) - AreaOf(rects[i]) - AreaOf(rects[j]) > slack) continue;
        rects[i] = both;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        j = i;  // rects[i] grew: look at all the others again
        joined = true;
      }
    }
  }
}

// The smallest rectangle of the band that holds every pixel differing from
// the copy; the copy then takes the canvas's pixels there.
TRect TChangeTracker::TakeChangedPart(const TCanvas& canvas, const TRect& band) {
  TRect part{band.Right, band.Bottom, band.Left, band.Top};  // empty until a difference is found
  for (std::int32_t y = band.Top; y < band.Bottom; ++y) {
    const std::size_t row = std::size_t(y) * std::size_t(width_);
    const std::uint32_t* now = canvas.Bits() + row;
    const std::uint32_t* was = shown_.data() + row;
    const std::int32_t first = FirstDifference(now, was, band.Left, band.Right);
    if (first == band.Right) continue;
    const std::int32_t end = EndOfDifference(now, was, first, band.Right);
    part = {std::min(part.Left, first), std::min(part.Top, y), std::max(part.Right, end), y + 1};
  }
  if (part.IsEmpty()) return {};
  for (std::int32_t y = part.Top; y < part.Bottom; ++y) {
    const std::size_t offset = std::size_t(y) * std::size_t(width_) + std::size_t(part.Left);
    std::memcpy(shown_.data() + offset, canvas.Bits() + offset,
                std::size_t(part.Right - part.Left) * sizeof(std::uint32_t));
  }
  return part;
}

}  // namespace platform
