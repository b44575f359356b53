// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>
#include <string_view>

#include "core/scene_text.h"

// The fields of a version 2 scene text beside its points: the arrangement
// and the view of the "Versuch" panel.
//
//   N15 (Brisel: elements)  N3x4 (Quarnet: rows x columns)
//   D5 (spacing, px)        L2 or L2,5 (wavelength, px, one decimal)
//   I (intensity map on)    S (screen curve on)
//
// Numbers have one spelling each: no sign, no leading zero, "L2,0" is "L2".

namespace core::scenetext {

// True when the part is a field (by its letter) of a version 2 text.
bool IsFieldPart(std::string_view part);

// Reads one field into the record; the error names the field.
TSceneTextResult ReadField(std::string_view part, const TProgramDescription& program,
                           TSceneRecord& record, TExperiment& experiment);

// The fields that differ from the program's own values, each led by ':'.
std::string WriteFields(const TProgramDescription& program, const TSceneRecord& record);

}  // namespace core::scenetext
