// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>

namespace platform {

// The layouts were designed on a screen of this many pixels per inch.
constexpr int DesignPixelsPerInch = 120;

// A design value (a child control's place or size, a font's pixel height)
// for a screen of logicalDpi pixels per inch: value * logicalDpi / 120,
// rounded half away from zero.
std::int32_t ScaleForDensity(std::int32_t designValue, int logicalDpi);

}  // namespace platform
