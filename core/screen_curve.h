// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <vector>

#include "core/gitter.h"
#include "core/program.h"
#include "platform/canvas/tpoint.h"

namespace core {

// The relative intensity along the vertical line x, one value per pixel row
// 0 .. height - 1: what a screen standing there would show.
std::vector<double> ScreenCurve(const TProgramDescription& program, const TGitter& grating,
                                TPoint source, std::int32_t x, std::int32_t height);

// A principal maximum on the screen: the row where neighbouring elements'
// paths differ by M wavelengths.
struct TOrderMark {
  std::int32_t Y;
  std::int32_t M;
  friend bool operator==(const TOrderMark&, const TOrderMark&) = default;
};

// The principal maxima of a column grating on the line x, top to bottom:
// for each whole m reached by the path difference of neighbouring
// elements at the middle of the column, the peak of the curve next to the row where it is m
// wavelengths. A lattice or a grating of fewer than two elements has none.
std::vector<TOrderMark> PrincipalMaxima(const TProgramDescription& program, const TGitter& grating,
                                        TPoint source, std::int32_t x,
                                        const std::vector<double>& curve);

}  // namespace core
