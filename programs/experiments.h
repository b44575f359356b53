// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/experiment.h"
#include "core/program.h"

namespace programs {

// An arrangement a teacher picks in one step: its name in the panel's
// choice and the scene text that opens it (source and targets included).
struct TPreparedExperiment {
  const char* Name;
  const char* SceneText;
};

// The program's prepared experiments, in the order the panel lists them.
std::span<const TPreparedExperiment> PreparedExperiments(const core::TProgramDescription& program);

// The arrangement in words, for screen readers: "2 Elemente, Abstand 20
// Pixel, Wellenlänge 4,5 Pixel" (Quarnet: "2 mal 3 Elemente, ...").
std::string ExperimentSummary(const core::TProgramDescription& program,
                              const core::TExperiment& experiment);

// The panel's fields of the arrangement, by their ids: Brisel "elements",
// Quarnet "rows" and "columns", both "spacing" and "wavelength" (pixels).
// The arrangement that `value` in the field asks for, from the one shown:
// nothing for a field the program has not, a value beyond the field's
// bounds, or one that is no whole step (counts and spacing whole numbers,
// the wavelength in tenths).
std::optional<core::TExperiment> ExperimentWithField(const core::TProgramDescription& program,
                                                     const core::TExperiment& shown,
                                                     std::string_view id, double value);

// Tenths of a pixel with a decimal comma: 45 -> "4,5", 20 -> "2".
std::string TenthsText(std::int32_t tenths);

}  // namespace programs
