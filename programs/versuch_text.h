// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <span>
#include <string>

#include "core/chain_table.h"
#include "core/program.h"
#include "core/screen_curve.h"

namespace programs {

// The numbers of the "Versuch" panel as text to copy: tab-separated
// columns, one line per row ending in '\n', a head line with short German
// column names, decimal commas and no thousands separators, so that a
// German spreadsheet takes every value as a number.

// One line per pixel row of the screen: y, the intensity, and the order m
// where a principal maximum is labelled (empty elsewhere).
std::string ScreenCurveText(std::span<const double> curve, std::span<const core::TOrderMark> marks);

// One line per pointer of the chain, then the resultant's share.
std::string ChainTableText(const core::TProgramDescription& program,
                           const core::TChainTable& table);

// value with `decimals` (0..9) places after a decimal comma, rounded to
// nearest, halves away from zero; empty for a NaN or beyond 9e18 units.
std::string DecimalComma(double value, int decimals);

}  // namespace programs
