// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/map_compose.h"

#include <cstddef>

#include "platform/canvas/tcolor.h"

namespace platform {

void ComposeMapUnderCanvas(TImageView canvas, TImageView map, const TRect& rect,
                           TMutableImageView shown) {
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    const std::uint32_t* from = canvas.Pixels + static_cast<std::ptrdiff_t>(y) * canvas.Stride;
    const std::uint32_t* under = map.Pixels + static_cast<std::ptrdiff_t>(y) * map.Stride;
    std::uint32_t* to = shown.Pixels + static_cast<std::ptrdiff_t>(y) * shown.Stride;
    for (std::int32_t x = rect.Left; x < rect.Right; ++x)
      to[x] = (from[x] & 0xFFFFFF) == clWhite ? under[x] : from[x];
  }
}

}  // namespace platform
