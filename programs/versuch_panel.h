// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/chain_table.h"
#include "core/scene.h"
#include "core/screen_curve.h"
#include "platform/forms/panel.h"

namespace programs {

// What the "Versuch" panel shows, beside the window: all of it off when a
// program starts.
struct TVersuchState {
  bool Open = false;            // a host shows the panel
  bool IntensityShown = false;  // the intensity map under the canvas
  bool ScreenShown = false;     // the screen curve
  // The target whose vertical line is the screen: the one last set or moved.
  std::int32_t ScreenSlot = 0;
  // The target whose chain the table lists: the one under the keyboard
  // cursor or the last one touched. 0: none.
  std::int32_t TableSlot = 0;
};

// The numbers behind the panel, worked out from the scene after an edit:
// the table's chain and the screen's curve with its order marks.
struct TVersuchData {
  std::int32_t ChainSlot = 0;  // 0: no table
  core::TChainTable Chain;
  std::int32_t ScreenSlot = 0;  // 0: no curve
  std::vector<double> Curve;    // one value per pixel row
  std::vector<core::TOrderMark> Marks;
};
TVersuchData VersuchData(const TVersuchState& state, const core::TScene& scene,
                         std::int32_t height);

// The panel's controls, in the order the hosts show them. Keys work them in
// the panel and on the drawing:
constexpr platform::TKeyCode IntensityKey = 'I';
constexpr platform::TKeyCode ScreenKey = 'S';
constexpr platform::TKeyCode CopyCurveKey = 'K';
constexpr platform::TKeyCode CopyTableKey = 'T';
platform::TPanel VersuchPanel(const TVersuchState& state, const TVersuchData& data,
                              const core::TScene& scene);

// A slot that holds a target, or 0.
std::int32_t TargetSlotOrNone(const core::TScene& scene, std::int32_t slot);

}  // namespace programs
