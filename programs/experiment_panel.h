// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string_view>
#include <vector>

#include "core/scene.h"
#include "platform/forms/panel.h"

namespace programs {

// The "Versuch" panel's controls of the arrangement, after the view's: the
// number fields (Brisel "elements", Quarnet "rows" and "columns", both
// "spacing" and "wavelength" in pixels with one decimal), the button
// "standard" (enabled while the arrangement is not the program's own) and
// the choice "prepared" of the prepared experiments (0: none of them shown,
// i + 1: the scene is exactly PreparedExperiments()[i]).
constexpr platform::TKeyCode StandardKey = 'R';
void AppendExperimentControls(std::vector<platform::TPanelControl>& controls,
                              const core::TScene& scene);

// Whether the control with this id is one of them.
bool IsExperimentControl(std::string_view id);

}  // namespace programs
