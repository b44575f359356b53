// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>

namespace core {

// value with `decimals` places (0 to 9) after `separator`, rounded half away
// from zero, written with integers only: no locale and no library's float
// formatting, so the text is the same on every target. Empty for NaN and
// for magnitudes beyond 9e18 units of the last place.
std::string FixedDecimals(double value, int decimals, char separator);

}  // namespace core
