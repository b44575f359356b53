// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/gitter.h"
#include "core/intensity.h"
#include "core/program.h"
#include "platform/canvas/canvas_rect.h"
#include "platform/canvas/tpoint.h"

namespace core {

using platform::TRect;

// The relative intensity of every pixel of a drawing, and its shade, worked
// out in bounded steps so that ticks and input go on meanwhile: first a
// coarse picture (every CoarseStep-th pixel of every CoarseStep-th row, each
// filling its block), then the full one row by row. It depends only on the
// program's wave model, the grating, the source and the size: a host starts
// it again when one of those changes, never for a tick or a target.
//
// Every value is binary64 arithmetic in a fixed order, so the map is the
// same bit for bit on every processor.
class TIntensityMap {
 public:
  static constexpr std::int32_t CoarseStep = 8;
  // Units of Step's budget: one pointer taken from the table and added is 1
  // (about 0.6 ns natively on this machine, 1.5 ns in WebAssembly); one
  // worked out from a distance (a root, a cosine and a sine) is this.
  // A budget of 2,000,000 is thus a slice of 1 to 4 ms.
  static constexpr std::int64_t PointerCost = 16;

  TIntensityMap();
  ~TIntensityMap();
  TIntensityMap(TIntensityMap&&) noexcept;
  TIntensityMap& operator=(TIntensityMap&&) noexcept;

  // Forgets the old map and begins a new one; a size of zero or less gives an
  // empty map that is complete at once.
  void Start(const TProgramDescription& program, const TGitter& grating, TPoint source,
             std::int32_t width, std::int32_t height);
  // Whether the map was started for exactly these (then it needs no restart).
  bool Matches(const TProgramDescription& program, const TGitter& grating, TPoint source,
               std::int32_t width, std::int32_t height) const;

  // Does about `budget` units of work (at least one row) and tells whether
  // the full map is done. A step ends early where the coarse picture is
  // complete, so that it can be shown before the full pass begins. The rectangles whose shades
  // changed are in ChangedRects() until the next call.
  bool Step(std::int64_t budget);
  const std::vector<TRect>& ChangedRects() const { return changed_; }

  // 0 while the coarse picture is being made, 1 once it covers the drawing,
  // 2 once the full map does.
  std::int32_t Level() const;
  bool Complete() const { return Level() == 2; }

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // 0x00RRGGBB per pixel, rows top to bottom, Width() to a row; white where
  // nothing has been computed yet.
  const std::uint32_t* ShadeRow(std::int32_t y) const {
    return shades_.data() + static_cast<std::ptrdiff_t>(y) * width_;
  }
  std::uint32_t ShadeAt(std::int32_t x, std::int32_t y) const { return ShadeRow(y)[x]; }
  // The relative intensity behind the shade; 0 where nothing is computed yet.
  double IntensityAt(std::int32_t x, std::int32_t y) const {
    return intensities_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                        static_cast<std::size_t>(x)];
  }

 private:
  struct TWork;  // the passes' state: paths, the pointer table, progress

  void SetPixel(std::int32_t x, std::int32_t y, double intensity);
  void NoteChanged(const TRect& rect);
  std::int64_t CoarseRow();
  void CoarseSumsFromTables(std::int32_t top);
  void FinishCoarse();
  std::int64_t CoarseTableRow();
  std::int64_t TableRow();
  std::int64_t FullRow();

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<double> intensities_;
  std::vector<std::uint32_t> shades_;
  std::vector<TRect> changed_;
  std::unique_ptr<TWork> work_;
};

}  // namespace core
