// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>

#include "core/scene.h"

namespace programs {

// What a screen reader tells of the drawing, in German.

// The drawing's name.
extern const char* const DrawingName;
// The keys that work the drawing, as one text.
extern const char* const DrawingKeys;

// The length of a target's resultant in whole percent of the longest one
// possible (every pointer of its chain in one line): |sum of the pointers| /
// (count * length), from the phases that the drawing lays the chain with.
// The common turn of all pointers does not change it.
std::int32_t ResultantSharePercent(core::TScene& scene, const core::TZeiger& target);

// The source's place or that there is none, the number of targets, and for
// each target in slot order its place and its resultant's share.
std::string SceneDescription(core::TScene& scene);

// Short messages of what an edit did. Slots are numbered as the table holds them.
std::string TargetMessage(std::int32_t slot, const char* what);
// What a left or right press did, from the mouse state it left and the
// table it found (`before`); empty when nothing visible changed.
std::string PressMessage(const core::TScene& scene, const core::TZeigerTable& before);

}  // namespace programs
