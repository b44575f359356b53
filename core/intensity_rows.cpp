// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/intensity_rows.h"

namespace core {

// Turns each table pointer by the leg's pointer through a complex product and adds it to the sums
// already there, so callers must set these before the first row.
void AddRowOfPointers(TUnitPhasor leg, const double* __restrict tableRe,
                      const double* __restrict tableIm, double* __restrict sumRe,
                      double* __restrict sumIm, std::int32_t width) {
  const double legRe = leg.Re, legIm = leg.Im;
  for (std::int32_t x = 0; x < width; ++x) {
    sumRe[x] = sumRe[x] + (legRe * tableRe[x] - legIm * tableIm[x]);
    sumIm[x] = sumIm[x] + (legRe * tableIm[x] + legIm * tableRe[x]);
  }
}

}  // namespace core
