// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>

#include "core/plane_trig.h"

namespace core {

// sum[x] += leg * table[x] for x in [0, width), as complex numbers with
// separate real and imaginary rows: the inner loop of the intensity map.
// Every x gets the same operations in the same order, so doing several x at
// once (vector instructions) changes no bit. The rows must not overlap.
void AddRowOfPointers(TUnitPhasor leg, const double* tableRe, const double* tableIm, double* sumRe,
                      double* sumIm, std::int32_t width);

}  // namespace core
