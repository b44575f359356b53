// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/versuch_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace programs {

std::string DecimalComma(double value, int decimals) {
  if (value == 0.0) value = 0.0;  // no "-0,000"
  char buffer[64];
  // Fixed notation from to_chars, which no locale touches; values beyond
  // the buffer (no number of the panel comes near) give an empty field.
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc{}) return {};
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string ScreenCurveText(std::span<const double> curve,
                            std::span<const core::TOrderMark> marks) {
  std::string text = "y\tIntensität\tOrdnung\n";
  for (std::size_t y = 0; y < curve.size(); ++y) {
    text += std::to_string(y) + '\t' + DecimalComma(curve[y], 4) + '\t';
    for (const core::TOrderMark& mark : marks)
      if (mark.Y == static_cast<std::int32_t>(y)) text += std::to_string(mark.M);
    text += '\n';
  }
  return text;
}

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
  text += "Anteil\t" + DecimalComma(table.Share, 4) + '\n';
  return text;
}

}  // namespace programs
