// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/chain_table.h"

#include "core/intensity.h"
#include "core/phasor.h"
#include "core/plane_trig.h"
#include "core/real6.h"

namespace core {

namespace chain_table {

// The path length as PathPhase has it (each leg and their sum through a
// Real6), times the inverse wavelength, in extended.
double PathInWavelengths(const TProgramDescription& program, TPoint source, TPoint element,
                         TPoint target) {
  // Lists a target's chain as table rows and works out the share of its resultant. ChainTable
  // walks the elements in chain order, takes each phase from PathPhase, has RowFor add the
  // element's place, and sums one unit pointer per row. The path length is a separate calculation
  // for display and does not enter the sum.
  const Extended legs = Distance(source, element) + Distance(element, target);
  const Extended path = Real6::FromExtended(legs).ToExtended();
  return ToDouble(path * program.InverseWavelength);
}

TChainRow RowFor(const TProgramDescription& program, std::int32_t index, std::int32_t rowCount,
                 double wavelengths, std::int32_t phase) {
  // The remainder in C++ keeps the sign, hence the second step: -30 stays -30, becomes 330 and
  // remains 330, while 725 gives 5, then 365, then 5.
  TChainRow row{0, 0, 0, wavelengths, ((phase % 360) + 360) % 360};
  if (!program.IsLattice) {
    row.Element = index + 1;
  } else if (rowCount > 0) {  // chain order: column outside, row inside
    // With 15 rows, index 17 is column 17 / 15 + 1 = 2 and row 17 % 15 + 1 = 3.
    row.Column = index / rowCount + 1;
    row.Row = index % rowCount + 1;
  }
  return row;
}

}  // namespace chain_table

TChainTable ChainTable(const TProgramDescription& program, const TGitter& grating, TPoint source,
                       TPoint target) {
  TChainTable table;
  TUnitPhasor sum;
  std::int32_t index = 0;
  ForEachChainElement(program, grating, [&](TPoint element) {
    const std::int32_t phase = PathPhase(source, element, target, program.InverseWavelength);
    const double wavelengths = chain_table::PathInWavelengths(program, source, element, target);
    const TChainRow row =
        chain_table::RowFor(program, index++, grating.RowCount, wavelengths, phase);
    // The angle is wanted in turns, so 90 degrees go in as 0.25.
    const TUnitPhasor pointer = UnitPhasorOfTurns(row.PhaseModulo360 / 360.0);
    sum.Re = sum.Re + pointer.Re;
    sum.Im = sum.Im + pointer.Im;
    table.Rows.push_back(row);
  });
  // By now index has counted every element, so it serves as the N of the share.
  table.Share = ShareOfResultant(sum, index);
  return table;
}

}  // namespace core
