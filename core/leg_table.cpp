// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/leg_table.h"

#include <algorithm>
#include <cmath>

#include "core/plane_trig.h"

namespace core {

bool TLegTable::Plan(const std::vector<TPoint>& elements, std::int32_t width, std::int32_t height,
                     double inverseWavelength, std::int64_t maxEntries) {
  Release();
  if (elements.empty() || width <= 0 || height <= 0) return false;
  std::int64_t xMin = elements[0].X, xMax = xMin, yMin = elements[0].Y, yMax = yMin;
  for (const TPoint& e : elements) {
    xMin = std::min<std::int64_t>(xMin, e.X);
    xMax = std::max<std::int64_t>(xMax, e.X);
    yMin = std::min<std::int64_t>(yMin, e.Y);
    yMax = std::max<std::int64_t>(yMax, e.Y);
  }
  // u = x - e.X runs over [-xMax, width - 1 - xMin], v likewise.
  const std::int64_t tableWidth = width + (xMax - xMin);
  const std::int64_t tableHeight = height + (yMax - yMin);
  if (tableWidth > maxEntries || tableHeight > maxEntries || tableWidth * tableHeight > maxEntries)
    return false;  // the first two keep the product from overflowing
  uMin_ = -xMax;
  vMin_ = -yMax;
  width_ = static_cast<std::int32_t>(tableWidth);
  height_ = static_cast<std::int32_t>(tableHeight);
  inverseWavelength_ = inverseWavelength;
  re_.resize(static_cast<std::size_t>(tableWidth * tableHeight));
  im_.resize(re_.size());
  return true;
}

void TLegTable::Release() {
  std::vector<double>().swap(re_);
  std::vector<double>().swap(im_);
  width_ = height_ = filledRows_ = 0;
}

std::int64_t TLegTable::RowToFill(std::int32_t n) const {
  const std::int64_t first = std::max<std::int64_t>(vMin_, 0);
  const std::int64_t upwards = std::max<std::int64_t>(vMin_ + height_ - first, 0);
  return n < upwards ? first + n : first - 1 - (n - upwards);
}

std::int32_t TLegTable::FillNextRow() {
  const std::int64_t v = RowToFill(filledRows_++);
  const auto row = static_cast<std::size_t>(v - vMin_) * static_cast<std::size_t>(width_);
  if (v < 0 && Holds(-v)) {  // filled already, being nearer to 0
    const auto mirror = static_cast<std::size_t>(-v - vMin_) * static_cast<std::size_t>(width_);
    std::copy_n(re_.begin() + static_cast<std::ptrdiff_t>(mirror), width_,
                re_.begin() + static_cast<std::ptrdiff_t>(row));
    std::copy_n(im_.begin() + static_cast<std::ptrdiff_t>(mirror), width_,
                im_.begin() + static_cast<std::ptrdiff_t>(row));
    return 0;
  }
  const double dv = static_cast<double>(v);
  for (std::int32_t i = 0; i < width_; ++i) {
    const double u = static_cast<double>(uMin_ + i);
    const TUnitPhasor pointer = UnitPhasorOfTurns(std::sqrt(u * u + dv * dv) * inverseWavelength_);
    re_[row + static_cast<std::size_t>(i)] = pointer.Re;
    im_[row + static_cast<std::size_t>(i)] = pointer.Im;
  }
  return width_;
}

}  // namespace core
