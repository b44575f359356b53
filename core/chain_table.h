// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <vector>

#include "core/gitter.h"
#include "core/program.h"
#include "platform/canvas/tpoint.h"

namespace core {

// One pointer of a target's chain, as a line of a table.
struct TChainRow {
  std::int32_t Element;         // column grating: i (1 = lowest); lattice: 0
  std::int32_t Row;             // lattice: row (1 = lowest); column grating: 0
  std::int32_t Column;          // lattice: column (1 = rightmost); column grating: 0
  double PathWavelengths;       // path length source -> element -> target in wavelengths
  std::int32_t PhaseModulo360;  // the chain's whole-degree path phase, in 0..359
};

// A target's chain as the tick lays it: its pointers in chain order and the
// share of its resultant, |sum of unit pointers|^2 / N^2, from the same
// whole-degree phases that the chain is drawn with.
struct TChainTable {
  std::vector<TChainRow> Rows;
  double Share = 0;
};

TChainTable ChainTable(const TProgramDescription& program, const TGitter& grating, TPoint source,
                       TPoint target);

}  // namespace core
