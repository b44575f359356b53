// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/canvas/canvas.h"
#include "platform/display/zoom.h"
#include "platform/forms/panel.h"

namespace platform {

// The picture a host shows with a shade picture under the canvas: each
// canvas pixel as it is, except white ones, where the shade shows through.
// Writes the pixels of rect, which must lie inside the canvas, to out, its
// first pixel the rect's top left, rows outStride pixels apart. With no
// shade shown, or one of another size, the canvas's own pixels.
void ComposeUnderlay(const TImageIn& canvas, const TUnderlay& underlay, const TRect& rect,
                     std::uint32_t* out, std::int32_t outStride);

}  // namespace platform
