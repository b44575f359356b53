// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/canvas/tpoint.h"

namespace core {

using platform::TPoint;

// The pointer e^(2 pi i |d| / lambda) of the second leg of a path, element
// to pixel, for every offset d = p - E that a drawing needs: entry (u, v)
// for u in [UMin, UMin + Width), v in [VMin, VMin + Height). The pointer
// depends on u^2 + v^2 only, so a row for v < 0 is a copy of the row for -v
// where the table has one; rows are filled from v = 0 outwards for that.
class TLegTable {
 public:
  // Plans the table for elements and a width x height drawing; false (and
  // an empty table) when it would hold more than maxEntries.
  bool Plan(const std::vector<TPoint>& elements, std::int32_t width, std::int32_t height,
            double inverseWavelength, std::int64_t maxEntries);
  bool IsFilled() const { return filledRows_ == height_; }
  // Fills one more row and tells how many pointers it worked out (0 for a copy).
  std::int32_t FillNextRow();
  std::int32_t Width() const { return width_; }
  // Index of the entry for pixel (x, y) seen from element e; inside the
  // table for every element planned and every pixel of the drawing.
  std::size_t IndexOf(TPoint e, std::int32_t x, std::int32_t y) const {
    const std::int64_t row = std::int64_t{y} - e.Y - vMin_;
    const std::int64_t column = std::int64_t{x} - e.X - uMin_;
    return static_cast<std::size_t>(row * width_ + column);
  }
  const double* Re() const { return re_.data(); }
  const double* Im() const { return im_.data(); }
  void Release();

 private:
  // The v of the n-th row filled: 0 (or VMin, when all v > 0) upwards, then
  // the negative ones downwards.
  std::int64_t RowToFill(std::int32_t n) const;
  bool Holds(std::int64_t v) const { return v >= vMin_ && v < vMin_ + height_; }

  std::int64_t uMin_ = 0, vMin_ = 0;
  std::int32_t width_ = 0, height_ = 0;
  std::int32_t filledRows_ = 0;
  double inverseWavelength_ = 0;
  std::vector<double> re_, im_;
};

}  // namespace core
