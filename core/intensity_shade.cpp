// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/intensity_shade.h"

#include <array>

namespace core {

namespace intensity_shade {

// Channel c of the shade with index i of 255: from 255 down to the full
// shade's channel in equal integer steps.
constexpr std::uint32_t Channel(std::uint32_t full, std::uint32_t i) {
  return 255 - ((255 - full) * i + 127) / 255;
}

constexpr std::uint32_t ShadeOfIndex(std::uint32_t i) {
  const std::uint32_t r = Channel((FullIntensityShade >> 16) & 0xFF, i);
  const std::uint32_t g = Channel((FullIntensityShade >> 8) & 0xFF, i);
  const std::uint32_t b = Channel(FullIntensityShade & 0xFF, i);
  return (r << 16) | (g << 8) | b;
}

constexpr std::array<std::uint32_t, 256> BuildRamp() {
  std::array<std::uint32_t, 256> ramp{};
  for (std::uint32_t i = 0; i < 256; ++i) ramp[i] = ShadeOfIndex(i);
  return ramp;
}

constexpr std::array<std::uint32_t, 256> Ramp = BuildRamp();

constexpr std::array<TLegendEntry, 3> Legend{{
    {ShadeOfIndex(0), "0: dunkel"},
    {ShadeOfIndex(128), "0,5"},
    {ShadeOfIndex(255), "1: alle Wege in Phase"},
}};

}  // namespace intensity_shade

std::uint32_t IntensityShade(double intensity) {
  // The comparisons also catch a NaN, which no path produces.
  if (!(intensity > 0.0)) return intensity_shade::Ramp[0];
  if (!(intensity < 1.0)) return intensity_shade::Ramp[255];
  return intensity_shade::Ramp[static_cast<std::size_t>(intensity * 255.0 + 0.5)];
}

std::span<const TLegendEntry> MapLegend() {
  return intensity_shade::Legend;
}

}  // namespace core
