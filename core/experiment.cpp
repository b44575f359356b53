// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/experiment.h"

namespace core {
namespace {

// Turns a chosen arrangement into a program description. ExperimentLimits and FirstFieldOutOfRange
// say whether the values are allowed, and DescriptionFor copies the program's own description and
// replaces what the arrangement changes; it does no range check itself, so that comes first. A
// column count of 0 stands for a column grating, whose element count is its rows alone, since the
// product would be 0.
std::int32_t ElementCount(const TExperiment& experiment) {
  return experiment.ColCount == 0 ? experiment.RowCount : experiment.RowCount * experiment.ColCount;
}

bool Outside(std::int32_t value, std::int32_t lo, std::int32_t hi) {
  return value < lo || value > hi;
}

}  // namespace

TExperiment DefaultExperiment(const TProgramDescription& program) {
  return {.RowCount = program.RowCount,
          .ColCount = program.ColCount,
          .Spacing = program.Spacing,
          .WavelengthTenths = program.WavelengthTenths};
}

TExperimentLimits ExperimentLimits(const TProgramDescription& program) {
  if (program.IsLattice)
    return {.MinRows = 1,
            .MaxRows = 15,
            .MinCols = 1,
            .MaxCols = 15,
            .MinSpacing = 2,
            .MaxSpacing = 40,
            .MinWavelengthTenths = 10,
            .MaxWavelengthTenths = 200};
  // Both column limits are 0, so a column grating with any other column count is refused.
  return {.MinRows = 1,
          .MaxRows = 30,
          .MinCols = 0,
          .MaxCols = 0,
          .MinSpacing = 2,
          .MaxSpacing = 40,
          .MinWavelengthTenths = 10,
          .MaxWavelengthTenths = 200};
}

TExperimentField FirstFieldOutOfRange(const TProgramDescription& program,
                                      const TExperiment& experiment) {
  // Reports the first bad field in the order rows, columns, spacing, wavelength, even when several
  // are out of range.
  const TExperimentLimits limits = ExperimentLimits(program);
  if (Outside(experiment.RowCount, limits.MinRows, limits.MaxRows)) return TExperimentField::Rows;
  if (Outside(experiment.ColCount, limits.MinCols, limits.MaxCols)) return TExperimentField::Cols;
  if (Outside(experiment.Spacing, limits.MinSpacing, limits.MaxSpacing))
    return TExperimentField::Spacing;
  if (Outside(experiment.WavelengthTenths, limits.MinWavelengthTenths, limits.MaxWavelengthTenths))
    return TExperimentField::Wavelength;
  return TExperimentField::None;
}

Extended InverseWavelengthOf(std::int32_t wavelengthTenths) {
  // The wavelength comes in tenths, so 20 means 2.0 and gives 10 / 20 = 0.5. Zero must not get
  // here; the limits start at 10.
  return Extended{10} / Extended{wavelengthTenths};
}

std::int32_t TargetLengthFor(const TProgramDescription& program, const TExperiment& experiment) {
  const TExperiment own = DefaultExperiment(program);
  // The program's own chain, stretched out, sets the total length that other arrangements share
  // among their pointers. If it had 10 pointers of 6, the total would be 60, and 25 elements would
  // get (60 + 12) / 25 = 2 each; half the count is added to round to nearest.
  const std::int32_t longest = ElementCount(own) * program.TargetLength;
  const std::int32_t count = ElementCount(experiment);
  if (count <= 0) return program.TargetLength;
  const std::int32_t length = (longest + count / 2) / count;
  // With many elements the division can reach 0, as (60 + 112) / 225 does, and a pointer of no
  // length would leave no chain to see.
  if (length < 1) return 1;
  return length > MaxTargetLength ? MaxTargetLength : length;
}

TProgramDescription DescriptionFor(const TProgramDescription& program,
                                   const TExperiment& experiment) {
  TProgramDescription description = program;
  description.Spacing = experiment.Spacing;
  description.RowCount = experiment.RowCount;
  description.ColCount = experiment.ColCount;
  description.InverseWavelength = InverseWavelengthOf(experiment.WavelengthTenths);
  // Takes the unchanged program, not the copy: the copy already holds the new counts, and the
  // total length must come from the program's own.
  description.TargetLength = TargetLengthFor(program, experiment);
  return description;
}

}  // namespace core
