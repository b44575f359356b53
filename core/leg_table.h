// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas/tpoint.h"

namespace core {

using platform::TPoint;

// The pointer e^(2 pi i |d| / lambda) of the second leg of a path, element
// to pixel, for every offset d = p - E that a drawing needs. With a stride
// s > 1 only the pixels whose x and y are multiples of s are seen, so the
// offsets step by s: entry (i, j) is d = (UMin + s i, VMin + s j), and a row
// of the table is a row of those pixels. The pointer depends on
// u^2 + v^2 only, so a row for v < 0 is a copy of the row for -v where the
// table has one; rows are filled from v = 0 outwards for that.
class TLegTable {
 public:
  // How many entries a table for these elements needs (0 without any).
  static std::int64_t EntriesFor(const std::vector<TPoint>& elements, std::int32_t width,
                                 std::int32_t height, std::int32_t stride);
  // Plans the table for elements and a width x height drawing; false (and
  // an empty table) when it would hold more than maxEntries. With a stride
  // above 1 the elements must lie alike modulo the stride. The entries are
  // left unset until their rows are filled: reading none before is the
  // callers' rule, and writing 10 MB of zeros first is worth avoiding.
  bool Plan(const std::vector<TPoint>& elements, std::int32_t width, std::int32_t height,
            double inverseWavelength, std::int64_t maxEntries, std::int32_t stride = 1);
  bool IsFilled() const { return filledRows_ == height_; }
  // Fills one more row and tells how many pointers it worked out (0 for a copy).
  std::int32_t FillNextRow();
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Index of the entry for pixel (x, y) seen from element e; inside the
  // table for every element planned and every pixel of the drawing (with a
  // stride, every pixel it sees). Entries of x, x + stride, ... follow
  // each other.
  std::size_t IndexOf(TPoint e, std::int32_t x, std::int32_t y) const {
    const std::int64_t row = (std::int64_t{y} - e.Y - vMin_) / stride_;
    const std::int64_t column = (std::int64_t{x} - e.X - uMin_) / stride_;
    return static_cast<std::size_t>(row * width_ + column);
  }
  const double* Re() const { return re_.get(); }
  const double* Im() const { return im_.get(); }
  void Release();

 private:
  struct TExtent {
    std::int64_t UMin = 0, VMin = 0, Width = 0, Height = 0;
  };
  static TExtent ExtentOf(const std::vector<TPoint>& elements, std::int32_t width,
                          std::int32_t height, std::int32_t stride);
  static std::int64_t EntriesOf(const TExtent& extent);
  // The row index of the n-th row filled: v = 0 (or the least v >= 0)
  // upwards, then the negative ones downwards.
  std::int64_t RowToFill(std::int32_t n) const;
  // The row index of offset v, or -1 where the table has no such row.
  std::int64_t RowOf(std::int64_t v) const;

  std::int64_t uMin_ = 0, vMin_ = 0;
  std::int32_t stride_ = 1;
  std::int32_t width_ = 0, height_ = 0;
  std::int32_t filledRows_ = 0;
  double inverseWavelength_ = 0;
  std::unique_ptr<double[]> re_, im_;
};

}  // namespace core
