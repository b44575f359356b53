// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/gitter.h"

namespace core {

namespace {

// Offset of element `index` of `count` from the centre, along one axis:
// S * (count - 1) div 2 - S * (index - 1). For an odd count that is
// S * (count div 2) - S * (index - 1), the middle element on the centre (the
// 15 elements of both programs: element 8). For an even count the centre
// lies between the two middle elements, so that the axis and the mirror line
// run between them as they do in a double slit; with an odd spacing the
// half pixel is dropped and the centre lies half a pixel below their middle
// on the screen (element 1 is the lowest).
// The first product in 64 bits, the rest on unsigned 32-bit values: for
// every grating the programs build the results are the plain signed ones;
// an index far outside the grating wraps around instead of overflowing.
std::int32_t Offset(std::int32_t spacing, std::int32_t count, std::int32_t index) {
  const auto s = static_cast<std::uint32_t>(spacing);
  const std::int64_t span = std::int64_t{spacing} * (std::int64_t{count} - 1);
  const auto half = static_cast<std::uint32_t>(static_cast<std::uint64_t>(span / 2));
  return static_cast<std::int32_t>(half - s * (static_cast<std::uint32_t>(index) - 1u));
}

std::int32_t Add(std::int32_t base, std::int32_t offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) +
                                   static_cast<std::uint32_t>(offset));
}

}  // namespace

TPoint ElementPosition(const TGitter& grating, std::int32_t i) {
  return {grating.X, Add(grating.Y, Offset(grating.Spacing, grating.RowCount, i))};
}

TPoint ElementPosition(const TGitter& grating, std::int32_t row, std::int32_t column) {
  return {Add(grating.X, Offset(grating.Spacing, grating.ColCount, column)),
          Add(grating.Y, Offset(grating.Spacing, grating.RowCount, row))};
}

}  // namespace core
