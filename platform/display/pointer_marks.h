// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/canvas/canvas_rect.h"
#include "platform/canvas/tpoint.h"
#include "platform/forms/forms.h"

namespace platform {

// The keyboard cursor is a square ring drawn over the picture, never into
// it: it encloses the canvas pixels within KeyCursorReach of the cursor's
// pixel (9 x 9), and lies KeyCursorFrame logical pixels outside them.
constexpr std::int32_t KeyCursorReach = 4;
constexpr std::int32_t KeyCursorFrame = 4;

// The canvas pixels the ring encloses, half-open. A scene may put the
// cursor at the ends of the 32-bit range: the sums are kept inside it.
inline TRect KeyCursorRing(TPoint at) {
  auto clamp = [](std::int64_t v) {
    constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(v, Low, High));
  };
  const std::int64_t x = at.X, y = at.Y;
  return {clamp(x - KeyCursorReach), clamp(y - KeyCursorReach), clamp(x + KeyCursorReach + 1),
          clamp(y + KeyCursorReach + 1)};
}

// The form shows the cross cursor over a target after a move; its hotspot,
// the cross's centre, is the pointer's pixel. The hosts show it as their
// system's cross (the page: CSS "crosshair").
constexpr bool IsCrossCursor(TCursor cursor) {
  return cursor == crCross;
}
constexpr const char* CssCursorName(TCursor cursor) {
  return IsCrossCursor(cursor) ? "crosshair" : "default";
}

}  // namespace platform
