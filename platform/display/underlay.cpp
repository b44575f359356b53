// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/underlay.h"

#include <cstring>

namespace platform {

// Decides once per call whether the shade picture applies, then goes row by row: a plain copy
// without it, a choice for each pixel with it.
void ComposeUnderlay(const TImageIn& canvas, const TUnderlay& underlay, const TRect& rect,
                     std::uint32_t* out, std::int32_t outStride) {
  if (rect.IsEmpty()) return;
  const bool shaded = underlay.Shown && underlay.Shades != nullptr &&
                      underlay.Width == canvas.Width && underlay.Height == canvas.Height;
  const auto width = static_cast<std::size_t>(rect.Right - rect.Left);
  constexpr std::uint32_t White = 0x00FFFFFF;
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    const std::uint32_t* in = canvas.Bits + std::ptrdiff_t{y} * canvas.Stride + rect.Left;
    // Only out subtracts rect.Top, since it starts at the rectangle's corner; canvas and shades
    // are indexed in canvas coordinates.
    std::uint32_t* row = out + std::ptrdiff_t{y - rect.Top} * outStride;
    if (!shaded) {
      std::memcpy(row, in, width * sizeof *row);
      continue;
    }
    const std::uint32_t* shade = underlay.Shades + std::ptrdiff_t{y} * underlay.Width + rect.Left;
    // The mask ignores the top byte, so 0xFFFFFFFF counts as white too.
    for (std::size_t x = 0; x < width; ++x) row[x] = (in[x] & White) == White ? shade[x] : in[x];
  }
}

}  // namespace platform
