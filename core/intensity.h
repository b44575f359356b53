// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <vector>

#include "core/gitter.h"
#include "core/plane_trig.h"
#include "core/program.h"
#include "platform/canvas/tpoint.h"

namespace core {

// The paths from one source over every element of a grating, in chain order:
// what the intensity at any point of the plane needs besides that point.
// The first leg of every path and its pointer are worked out once here.
struct TPlanePaths {
  TPlanePaths(const TProgramDescription& program, const TGitter& grating, TPoint source);

  std::vector<TPoint> Elements;         // chain order
  std::vector<double> SourceDistances;  // |source - element k|
  std::vector<TUnitPhasor> SourceLegs;  // e^(i phi) of the first leg alone
  double InverseWavelength = 0;         // turns per pixel of path

  std::int32_t Count() const { return static_cast<std::int32_t>(Elements.size()); }
  // |sum_k e^(i phi_k)|^2 / N^2 at (x, y), phi_k = 2 pi (|S - E_k| + |E_k - p|) / lambda,
  // the terms added in chain order; 0 for a grating without elements.
  double RelativeIntensityAt(double x, double y) const;
};

// The relative intensity at (x, y): 1 where all N paths arrive in phase,
// 0 where their pointers close into a loop. Binary64 throughout, the same
// bits on every processor.
double RelativeIntensity(const TProgramDescription& program, const TGitter& grating, TPoint source,
                         double x, double y);

// |a|^2 / n^2: the share of a resultant of n unit pointers.
double ShareOfResultant(TUnitPhasor sum, std::int32_t n);

}  // namespace core
