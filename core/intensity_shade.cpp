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

// Shade i (1..255) from Thresholds[i - 1] = 10^(3 (i - 1/2) / 255 - 3) on:
// a geometric series by repeated products, the same bits on every target
// (the compiler folds binary64 products exactly as the processor rounds).
constexpr double FirstThreshold = 0.00101363676208303542;  // 10^(-3 + 1.5 / 255)
constexpr double ThresholdRatio = 1.02745948544618015760;  // 10^(3 / 255)

constexpr std::array<double, 255> BuildThresholds() {
  std::array<double, 255> thresholds{};
  double t = FirstThreshold;
  for (double& threshold : thresholds) {
    threshold = t;
    t = t * ThresholdRatio;
  }
  return thresholds;
}

constexpr std::array<double, 255> Thresholds = BuildThresholds();

constexpr std::array<TLegendEntry, 4> Legend{{
    {ShadeOfIndex(0), "0,001 und weniger: dunkel"},
    {ShadeOfIndex(85), "0,01"},
    {ShadeOfIndex(170), "0,1"},
    {ShadeOfIndex(255), "1: alle Wege in Phase"},
}};

}  // namespace intensity_shade

std::uint32_t IntensityShade(double intensity) {
  // The number of thresholds at or below the intensity, by bisection; a NaN
  // (which no path produces) passes none.
  std::size_t below = 0, above = intensity_shade::Thresholds.size();
  while (below < above) {
    const std::size_t middle = (below + above) / 2;
    if (intensity >= intensity_shade::Thresholds[middle]) {
      below = middle + 1;
    } else {
      above = middle;
    }
  }
  return intensity_shade::Ramp[below];
}

std::span<const TLegendEntry> MapLegend() {
  return intensity_shade::Legend;
}

}  // namespace core
