// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/leg_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/plane_trig.h"

namespace core {

// Builds a table of unit pointers, one for each offset from element to pixel. Plan measures the
// range of offsets, checks it against the caller's limit and allocates; FillNextRow then fills one
// row per call, so the cost can be spread. Rows with v >= 0 come first, which lets negative ones
// be copied from them. Plan releases the old table first, so a refused plan leaves an empty one.
TLegTable::TExtent TLegTable::ExtentOf(const std::vector<TPoint>& elements, std::int32_t width,
                                       std::int32_t height, std::int32_t stride) {
  if (elements.empty() || width <= 0 || height <= 0 || stride <= 0) return {};
  std::int64_t xMin = elements[0].X, xMax = xMin, yMin = elements[0].Y, yMax = yMin;
  for (const TPoint& e : elements) {
    xMin = std::min<std::int64_t>(xMin, e.X);
    xMax = std::max<std::int64_t>(xMax, e.X);
    yMin = std::min<std::int64_t>(yMin, e.Y);
    yMax = std::max<std::int64_t>(yMax, e.Y);
  }
  // u = x - e.X runs over [-xMax, lastX - xMin] in steps of the stride, v likewise.
  const std::int64_t lastX = (width - 1) / stride * std::int64_t{stride};
  const std::int64_t lastY = (height - 1) / stride * std::int64_t{stride};
  // With element X values 4 and 20, width 20 and stride 8, lastX is 16 and u takes -20, -12, -4, 4
  // and 12: (16 + 20 - 4) / 8 + 1 = 5 columns.
  return {-xMax, -yMax, (lastX + xMax - xMin) / stride + 1, (lastY + yMax - yMin) / stride + 1};
}

std::int64_t TLegTable::EntriesOf(const TExtent& extent) {
  // Each side is below 2^33; past 2^31 the product could overflow.
  constexpr std::int64_t Side = std::int64_t{1} << 31;
  // The largest value stands for too many, so Plan refuses it under any smaller limit.
  if (extent.Width > Side || extent.Height > Side) return std::numeric_limits<std::int64_t>::max();
  return extent.Width * extent.Height;
}

std::int64_t TLegTable::EntriesFor(const std::vector<TPoint>& elements, std::int32_t width,
                                   std::int32_t height, std::int32_t stride) {
  return EntriesOf(ExtentOf(elements, width, height, stride));
}

bool TLegTable::Plan(const std::vector<TPoint>& elements, std::int32_t width, std::int32_t height,
                     double inverseWavelength, std::int64_t maxEntries, std::int32_t stride) {
  Release();
  const TExtent extent = ExtentOf(elements, width, height, stride);
  if (extent.Width == 0 || EntriesOf(extent) > maxEntries) return false;
  uMin_ = extent.UMin;
  vMin_ = extent.VMin;
  stride_ = stride;
  width_ = static_cast<std::int32_t>(extent.Width);
  height_ = static_cast<std::int32_t>(extent.Height);
  inverseWavelength_ = inverseWavelength;
  const auto entries = static_cast<std::size_t>(extent.Width * extent.Height);
  re_.reset(new double[entries]);  // unset on purpose: rows are filled before they are read
  im_.reset(new double[entries]);
  return true;
}

void TLegTable::Release() {
  re_.reset();
  im_.reset();
  // Zero filled of zero rows makes IsFilled() true for an empty table.
  width_ = height_ = filledRows_ = 0;
  stride_ = 1;
}

std::int64_t TLegTable::RowOf(std::int64_t v) const {
  const std::int64_t offset = v - vMin_;
  // An offset can fall between rows: with vMin -5 and stride 8, looking for 5 gives offset 10, no
  // multiple of 8.
  if (offset < 0 || offset % stride_ != 0 || offset / stride_ >= height_) return -1;
  return offset / stride_;
}

std::int64_t TLegTable::RowToFill(std::int32_t n) const {
  // The first row whose v = vMin + stride j is 0 or more.
  const std::int64_t first =
      vMin_ >= 0 ? 0 : std::min<std::int64_t>((-vMin_ + stride_ - 1) / stride_, height_);
  const std::int64_t upwards = height_ - first;
  // With vMin -5, stride 2 and 6 rows, first is 3 and the rows are filled in the order 3, 4, 5, 2,
  // 1, 0.
  return n < upwards ? first + n : first - 1 - (n - upwards);
}

// Call only while IsFilled() is false: one call more would give row index -1, outside the table.
std::int32_t TLegTable::FillNextRow() {
  const std::int64_t j = RowToFill(filledRows_++);
  const std::int64_t v = vMin_ + j * stride_;
  const auto row = static_cast<std::size_t>(j) * static_cast<std::size_t>(width_);
  const std::int64_t mirror = v < 0 ? RowOf(-v) : -1;
  if (mirror >= 0) {  // filled already, being nearer to 0
    const auto from = static_cast<std::size_t>(mirror) * static_cast<std::size_t>(width_);
    // v enters the distance only squared, so the copy has the same bits as a fresh calculation.
    std::copy_n(re_.get() + from, width_, re_.get() + row);
    std::copy_n(im_.get() + from, width_, im_.get() + row);
    return 0;
  }
  const double dv = static_cast<double>(v);
  for (std::int32_t i = 0; i < width_; ++i) {
    const double u = static_cast<double>(uMin_ + std::int64_t{i} * stride_);
    const TUnitPhasor pointer = UnitPhasorOfTurns(std::sqrt(u * u + dv * dv) * inverseWavelength_);
    re_[row + static_cast<std::size_t>(i)] = pointer.Re;
    im_[row + static_cast<std::size_t>(i)] = pointer.Im;
  }
  return width_;
}

}  // namespace core
