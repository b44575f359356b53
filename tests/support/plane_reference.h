// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// The relative intensity of the plane the straightforward way, in long
// double with the C library's cos and sin and element positions written out
// from the grating's layout: a reference that shares no code with the core.

#include <cmath>
#include <vector>

#include "core/gitter.h"
#include "core/program.h"

namespace testsupport {

struct TReferencePoint {
  long double X, Y;
};

// Element centres in chain order: column grating 1..RowCount, element 1
// lowest; lattice column by column (column 1 rightmost), row 1 lowest.
inline std::vector<TReferencePoint> ReferenceElements(const core::TProgramDescription& program,
                                                      const core::TGitter& g) {
  std::vector<TReferencePoint> elements;
  const long double s = g.Spacing, h = g.RowCount / 2;
  if (!program.IsLattice) {
    for (int i = 1; i <= g.RowCount; ++i)
      elements.push_back({1.0L * g.X, g.Y + s * h - s * (i - 1)});
    return elements;
  }
  for (int c = 1; c <= g.ColCount; ++c)
    for (int r = 1; r <= g.RowCount; ++r)
      elements.push_back({g.X + s * h - s * (c - 1), g.Y + s * h - s * (r - 1)});
  return elements;
}

// Wavelength in pixels, from the bits of the program's inverse wavelength.
inline long double ReferenceWavelength(const core::TProgramDescription& program) {
  const core::Extended inverse = program.InverseWavelength;
  return 1.0L / std::ldexp(static_cast<long double>(inverse.Significand()), inverse.LsbExponent());
}

inline long double ReferencePath(TReferencePoint s, TReferencePoint e, TReferencePoint p) {
  return std::hypot(e.X - s.X, e.Y - s.Y) + std::hypot(p.X - e.X, p.Y - e.Y);
}

inline long double ReferenceIntensity(const core::TProgramDescription& program,
                                      const core::TGitter& g, TReferencePoint source,
                                      TReferencePoint p) {
  const std::vector<TReferencePoint> elements = ReferenceElements(program, g);
  const long double twoPi = 6.283185307179586476925286766559L;
  long double re = 0, im = 0;
  for (const TReferencePoint& e : elements) {
    const long double phase = twoPi * ReferencePath(source, e, p) / ReferenceWavelength(program);
    re += std::cos(phase);
    im += std::sin(phase);
  }
  const long double n = static_cast<long double>(elements.size());
  return elements.empty() ? 0.0L : (re * re + im * im) / (n * n);
}

}  // namespace testsupport
