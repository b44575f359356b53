// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/intensity.h"

#include <cmath>

namespace core {

TPlanePaths::TPlanePaths(const TProgramDescription& program, const TGitter& grating, TPoint source)
    : InverseWavelength(ToDouble(program.InverseWavelength)) {
  ForEachChainElement(program, grating, [&](TPoint element) {
    // Subtracting as doubles keeps coordinates far apart from overflowing 32 bits.
    const double dx = static_cast<double>(element.X) - source.X;
    const double dy = static_cast<double>(element.Y) - source.Y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    Elements.push_back(element);
    SourceDistances.push_back(distance);
    // The phase is counted in turns: with a wavelength of 2 px, a leg of 7 px is 3.5 turns, so its
    // pointer is (-1, 0).
    SourceLegs.push_back(UnitPhasorOfTurns(distance * InverseWavelength));
  });
}

double TPlanePaths::RelativeIntensityAt(double x, double y) const {
  TUnitPhasor sum;
  for (std::size_t k = 0; k < Elements.size(); ++k) {
    const double dx = x - Elements[k].X;
    const double dy = y - Elements[k].Y;
    // Both legs go into one phasor here; SourceLegs serves callers that take the second leg from a
    // table.
    const double path = SourceDistances[k] + std::sqrt(dx * dx + dy * dy);
    const TUnitPhasor pointer = UnitPhasorOfTurns(path * InverseWavelength);
    sum.Re = sum.Re + pointer.Re;
    sum.Im = sum.Im + pointer.Im;
  }
  return ShareOfResultant(sum, Count());
}

double RelativeIntensity(const TProgramDescription& program, const TGitter& grating, TPoint source,
                         double x, double y) {
  return TPlanePaths(program, grating, source).RelativeIntensityAt(x, y);
}

double ShareOfResultant(TUnitPhasor sum, std::int32_t n) {
  // Without elements the division below would be 0 / 0, a NaN.
  if (n <= 0) return 0.0;
  // As a double the count can be squared without integer overflow; 15 pointers with a resultant of
  // length 5 give 25 / 225 = 1/9.
  const double count = n;
  return (sum.Re * sum.Re + sum.Im * sum.Im) / (count * count);
}

}  // namespace core
