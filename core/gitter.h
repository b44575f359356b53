// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>

#include "core/program.h"
#include "platform/canvas/tpoint.h"

namespace core {

using platform::TPoint;

struct TGitter {
  std::int32_t X = 0;  // centre of the grating
  std::int32_t Y = 0;  // centre; also the height of the axis and the mirror line
  std::int32_t Spacing = 0;
  std::int32_t RowCount = 0;
  std::int32_t ColCount = 0;  // lattice only

  friend bool operator==(const TGitter&, const TGitter&) = default;
};

// Centre of element i (1..RowCount) of a column grating: element 1 lowest.
TPoint ElementPosition(const TGitter& grating, std::int32_t i);
// Centre of element (row, column) of a lattice: row 1 lowest, column 1
// rightmost. Rows are centred by RowCount, columns by ColCount (gitter.cpp).
TPoint ElementPosition(const TGitter& grating, std::int32_t row, std::int32_t column);

// Every element in the order the grating is drawn: Brisel 1..RowCount;
// Quarnet row by row (row outside, column inside). Counts are read when
// their loop begins.
template <typename Visit>
void ForEachGratingElement(const TProgramDescription& program, const TGitter& grating,
                           Visit visit) {
  if (!program.IsLattice) {
    for (std::int32_t i = 1, rows = grating.RowCount; i <= rows; ++i)
      visit(ElementPosition(grating, i));
    return;
  }
  for (std::int32_t row = 1, rows = grating.RowCount; row <= rows; ++row)
    for (std::int32_t column = 1, columns = grating.ColCount; column <= columns; ++column)
      visit(ElementPosition(grating, row, column));
}

// Every element in the order a target's chain is laid: Brisel 1..RowCount;
// Quarnet column by column (column outside, row inside).
template <typename Visit>
void ForEachChainElement(const TProgramDescription& program, const TGitter& grating, Visit visit) {
  if (!program.IsLattice) {
    for (std::int32_t i = 1, rows = grating.RowCount; i <= rows; ++i)
      visit(ElementPosition(grating, i));
    return;
  }
  for (std::int32_t column = 1, columns = grating.ColCount; column <= columns; ++column)
    for (std::int32_t row = 1, rows = grating.RowCount; row <= rows; ++row)
      visit(ElementPosition(grating, row, column));
}

}  // namespace core
