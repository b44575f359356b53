// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string_view>

#include "core/extended.h"

namespace core {

// Everything in which the two programs' wave models differ.
struct TProgramDescription {
  std::string_view Name;
  bool IsLattice;               // false: one column of elements
  std::int32_t GitterYDivisor;  // Gitter.Y := ClientHeight div this
  std::int32_t Spacing;         // pixels between neighbouring elements
  std::int32_t RowCount;
  std::int32_t ColCount;          // 0 for a column grating
  Extended InverseWavelength;     // phase per pixel of path = 360 * this
  std::int32_t WavelengthTenths;  // the wavelength, 1 / InverseWavelength, in tenths of a pixel
  std::int32_t TargetLength;      // length of a chain pointer
  bool SetsMirrorTarget;          // a new source also sets slot 1 mirrored
  bool ReportsFullTable;          // message box when all targets are taken
};

extern const TProgramDescription BriselProgram;
extern const TProgramDescription QuarnetProgram;

}  // namespace core
