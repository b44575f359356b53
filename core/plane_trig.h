// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "core/extended.h"

namespace core {

// Binary64 arithmetic that gives the same bits on every processor: only
// IEEE +, -, *, / and sqrt (each correctly rounded) and exact operations
// (floor, scaling by powers of two), in a fixed order, never fused. No
// library sin or cos, whose last bits differ between C libraries.

// The extended value rounded to the nearest binary64, ties to even.
double ToDouble(Extended value);

// A unit pointer: cos and sin of one angle.
struct TUnitPhasor {
  double Re = 0;
  double Im = 0;
};

// cos(2 pi t) and sin(2 pi t) for an angle of t full turns, to a few units
// in the last place: t is reduced to the nearest eighth of a turn, the rest
// (at most 45 degrees) goes through Taylor polynomials, and the eighth is
// put back by exact swaps and sign changes. Beyond 4e18 turns, where a
// double has no fraction left, the answer is the pointer of angle 0.
TUnitPhasor UnitPhasorOfTurns(double turns);

}  // namespace core
