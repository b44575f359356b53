// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "core/scene.h"

namespace testsupport {

// The drawing area of the 827 x 595 window with a source and ten targets
// spread over it as a lesson would place them: the scene that the tick
// figures are measured on.
constexpr std::int32_t TenTargetWidth = 811, TenTargetHeight = 536;

inline core::TScene TenTargetScene(const core::TProgramDescription& program) {
  core::TScene scene(program);
  core::ResetScene(scene, TenTargetWidth, TenTargetHeight);
  core::InitZeiger(scene.ZeigerTable[0], {120, 260}, core::TZeigerKind::Source);
  for (int i = 1; i <= 10; ++i)
    core::InitZeiger(scene.ZeigerTable[i], {60 + 55 * i, 40 + (i * 97) % 450},
                     core::TZeigerKind::Target);
  return scene;
}

}  // namespace testsupport
