// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/scene.h"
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

// The panel's controls, in the order the hosts show them, with the values
// of state and scene. Keys work them in the panel and on the drawing:
constexpr platform::TKeyCode IntensityKey = 'I';
constexpr platform::TKeyCode ScreenKey = 'S';
constexpr platform::TKeyCode CopyCurveKey = 'K';
constexpr platform::TKeyCode CopyTableKey = 'T';
platform::TPanel VersuchPanel(const TVersuchState& state, core::TScene& scene);

// A slot that holds a target, or 0.
std::int32_t TargetSlotOrNone(const core::TScene& scene, std::int32_t slot);

// The chain table of a target as text: a head line, then one line per
// pointer, cells separated by tabs, numbers with decimal commas.
std::string TableAsText(const platform::TPanelControl& table);
// The screen curve as text: "y" and the relative intensity, one line per
// pixel of the screen line, four decimals after a comma.
std::string CurveAsText(const platform::TPanelControl& plot);
// value with `decimals` digits after a decimal comma.
std::string DecimalComma(double value, std::int32_t decimals);

}  // namespace programs
