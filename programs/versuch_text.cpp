// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/versuch_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/decimal_text.h"

namespace programs {

std::string DecimalComma(double value, int decimals) {
  return core::FixedDecimals(value, decimals, ',');
}

// The index in the curve is the pixel row, counted from 0. The tab before the order is written for
// every row, so lines without a maximum still have three columns, the last one empty.
std::string ScreenCurveText(std::span<const double> curve,
                            std::span<const core::TOrderMark> marks) {
  std::string text = "y\tIntensität\tOrdnung\n";
  for (std::size_t y = 0; y < curve.size(); ++y) {
    text += std::to_string(y) + '\t' + DecimalComma(curve[y], 4) + '\t';
    // All marks are searched for every row, so they may come in any order.
    for (const core::TOrderMark& mark : marks)
      if (mark.Y == static_cast<std::int32_t>(y)) text += std::to_string(mark.M);
    text += '\n';
  }
  return text;
}

// The heading and the rows choose their columns by the same flag and have to be changed together.
std::string ChainTableText(const core::TProgramDescription& program,
                           const core::TChainTable& table) {
  const bool lattice = program.IsLattice;
  std::string text = lattice ? "Zeile\tSpalte\t" : "Element\t";
  text += "Weg (Wellenlängen)\tPhase (Grad)\n";
  for (const core::TChainRow& row : table.Rows) {
    text += lattice ? std::to_string(row.Row) + '\t' + std::to_string(row.Column)
                    : std::to_string(row.Element);
    text += '\t' + DecimalComma(row.PathWavelengths, 3) + '\t' +
            std::to_string(row.PhaseModulo360) + '\n';
  }
  // The closing line has only a label and a value, not the columns of the rows above; a share of
  // 0.5 reads 0,5000.
  text += "Anteil\t" + DecimalComma(table.Share, 4) + '\n';
  return text;
}

}  // namespace programs
