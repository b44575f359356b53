// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/versuch_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace programs {

std::string DecimalComma(double value, int decimals) {
  // Whole units of the last place, rounded half away from zero, written with
  // integers: no locale and no library's float formatting is involved.
  decimals = std::clamp(decimals, 0, 9);
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale = scale * 10;
  const double scaled = std::fabs(value) * scale + 0.5;
  if (!(scaled < 9.0e18)) return {};  // far beyond any number of the panel, or NaN
  const auto units = static_cast<std::uint64_t>(scaled);
  std::string digits = std::to_string(units);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, 1, ',');
  return value < 0 && units != 0 ? "-" + digits : digits;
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
