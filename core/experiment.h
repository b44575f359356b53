// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string_view>

#include "core/extended.h"
#include "core/program.h"

namespace core {

// The arrangement a lesson varies: how many elements, how far apart, and the
// wavelength. A column grating has ColCount 0.
struct TExperiment {
  std::int32_t RowCount = 0;
  std::int32_t ColCount = 0;
  std::int32_t Spacing = 0;           // pixels
  std::int32_t WavelengthTenths = 0;  // the wavelength in tenths of a pixel

  friend bool operator==(const TExperiment&, const TExperiment&) = default;
};

// Bounds of every value, both ends included.
struct TExperimentLimits {
  std::int32_t MinRows, MaxRows;
  std::int32_t MinCols, MaxCols;  // 0, 0 for a column grating
  std::int32_t MinSpacing, MaxSpacing;
  std::int32_t MinWavelengthTenths, MaxWavelengthTenths;
};

// The program's own arrangement: its grating and its wavelength.
TExperiment DefaultExperiment(const TProgramDescription& program);
TExperimentLimits ExperimentLimits(const TProgramDescription& program);

// Which value lies outside its bounds first, in the order of the fields.
enum class TExperimentField : std::uint8_t { None, Rows, Cols, Spacing, Wavelength };
TExperimentField FirstFieldOutOfRange(const TProgramDescription& program,
                                      const TExperiment& experiment);

// 1/lambda with lambda = tenths / 10 px: the extended value nearest to
// 10 / tenths, by one correctly rounded division. For 20 and 30 tenths it is
// exactly 0.5 and the constant nearest to 1/3.
Extended InverseWavelengthOf(std::int32_t wavelengthTenths);

// The length of a chain's pointers. The longest resultant, all pointers in a
// line, is elements x length; the length follows the element count so that
// it keeps the program's own maximum (15 x 16 = 240 px in Brisel,
// 225 x 6 = 1350 px in Quarnet), rounded to the nearest pixel, halves up,
// and at most MaxTargetLength so that few elements still fit the drawing.
// The program's own count gives its own length.
constexpr std::int32_t MaxTargetLength = 60;
std::int32_t TargetLengthFor(const TProgramDescription& program, const TExperiment& experiment);

// The program's description with the experiment's grating and wavelength:
// what the chain and grating functions take.
TProgramDescription DescriptionFor(const TProgramDescription& program,
                                   const TExperiment& experiment);

}  // namespace core
