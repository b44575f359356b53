// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/experiments.h"

#include <array>
#include <cmath>

namespace programs {
namespace {

// The source on the grating's axis at the window's own size (811 x 536
// drawing area: Brisel's axis at y = 178, Quarnet's mirror line at 268) and
// targets on a vertical line, in Brisel at the double slit's zeroth and first
// orders.
constexpr std::array<TPreparedExperiment, 5> BriselExperiments{{
    {"Doppelspalt", "brisel:v2:N2:D20:L4,5:Q100,178:Z450,178:Z450,104:Z450,252"},
    {"Drei Spalte", "brisel:v2:N3:D20:L4,5:Q100,178:Z450,178:Z450,104:Z450,252"},
    {"Fünf Spalte", "brisel:v2:N5:D20:L4,5:Q100,178:Z450,178:Z450,104:Z450,252"},
    {"Volles Gitter", "brisel:v1:Q100,178:Z450,178:Z450,104:Z450,252"},
    {"Wellenlänge größer als der Abstand (keine erste Ordnung)",
     "brisel:v2:L6:Q100,178:Z450,178:Z450,104:Z450,252"},
}};

constexpr std::array<TPreparedExperiment, 4> QuarnetExperiments{{
    {"Eine Zeile (Liniengitter)", "quarnet:v2:N1x15:Q100,150:Z100,386:Z450,268"},
    {"2 mal 2 Elemente", "quarnet:v2:N2x2:D20:L4,5:Q100,150:Z100,386:Z450,268"},
    {"Volles Gitter", "quarnet:v1:Q100,150:Z100,386:Z450,268"},
    {"Wellenlänge größer als der Abstand (keine erste Ordnung)",
     "quarnet:v2:L10:Q100,150:Z100,386:Z450,268"},
}};

// value as a whole number within lo..hi, or nothing (NaN included).
std::optional<std::int32_t> WholeWithin(double value, std::int32_t lo, std::int32_t hi) {
  if (!(value >= lo && value <= hi)) return std::nullopt;
  const double whole = std::round(value);
  if (std::abs(value - whole) > 1e-6) return std::nullopt;
  return static_cast<std::int32_t>(whole);
}

}  // namespace

std::optional<core::TExperiment> ExperimentWithField(const core::TProgramDescription& program,
                                                     const core::TExperiment& shown,
                                                     std::string_view id, double value) {
  const core::TExperimentLimits l = core::ExperimentLimits(program);
  core::TExperiment e = shown;
  std::optional<std::int32_t> number;
  if (id == (program.IsLattice ? "rows" : "elements")) {
    if ((number = WholeWithin(value, l.MinRows, l.MaxRows))) e.RowCount = *number;
  } else if (id == "columns" && program.IsLattice) {
    if ((number = WholeWithin(value, l.MinCols, l.MaxCols))) e.ColCount = *number;
  } else if (id == "spacing") {
    if ((number = WholeWithin(value, l.MinSpacing, l.MaxSpacing))) e.Spacing = *number;
  } else if (id == "wavelength") {
    // 4.5 px may arrive as 4.4999999 from a field: tenths within 1e-6 count.
    if ((number = WholeWithin(value * 10, l.MinWavelengthTenths, l.MaxWavelengthTenths)))
      e.WavelengthTenths = *number;
  }
  if (!number) return std::nullopt;
  return e;
}

std::span<const TPreparedExperiment> PreparedExperiments(const core::TProgramDescription& program) {
  if (program.IsLattice) return QuarnetExperiments;
  return BriselExperiments;
}

std::string TenthsText(std::int32_t tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "," + std::to_string(tenths % 10);
  return text;
}

std::string ExperimentSummary(const core::TProgramDescription& program,
                              const core::TExperiment& experiment) {
  std::string counts = std::to_string(experiment.RowCount);
  if (program.IsLattice) counts += " mal " + std::to_string(experiment.ColCount);
  const bool one = !program.IsLattice && experiment.RowCount == 1;
  return counts + (one ? " Element" : " Elemente") + ", Abstand " +
         std::to_string(experiment.Spacing) + " Pixel, Wellenlänge " +
         TenthsText(experiment.WavelengthTenths) + " Pixel";
}

}  // namespace programs
