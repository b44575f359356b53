// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/underlay.h"

#include <algorithm>
#include <cstring>

namespace platform {

void ComposeUnderlay(const TImageIn& canvas, const TUnderlay& underlay, const TRect& rect,
                     std::uint32_t* out, std::int32_t outStride) {
  const TRect r{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, canvas.Width),
                std::min(rect.Bottom, canvas.Height)};
  if (r.IsEmpty()) return;
  const bool shaded = underlay.Shown && underlay.Shades != nullptr &&
                      underlay.Width == canvas.Width && underlay.Height == canvas.Height;
  constexpr std::uint32_t White = 0x00FFFFFF;
  for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
    const std::uint32_t* in = canvas.Bits + std::ptrdiff_t{y} * canvas.Stride;
    std::uint32_t* to = out + std::ptrdiff_t{y} * outStride;
    if (!shaded) {
      std::memcpy(to + r.Left, in + r.Left, std::size_t(r.Right - r.Left) * sizeof *to);
      continue;
    }
    const std::uint32_t* shade = underlay.Shades + std::ptrdiff_t{y} * underlay.Width;
    for (std::int32_t x = r.Left; x < r.Right; ++x) {
      const std::uint32_t pixel = in[x] & White;
      to[x] = pixel == White ? shade[x] : in[x];
    }
  }
}

}  // namespace platform
