// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/intensity_shade.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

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

// The bits of a binary64 and back (std::bit_cast is missing from the
// WebAssembly build's library).
std::uint64_t BitsOfDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
double DoubleOfBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Where to begin the count of thresholds at or below a value: values are
// sorted into buckets by their top bits (exponent and 7 fraction bits, a
// step of at most 0.8 %, finer than the 2.7 % between thresholds), and each
// bucket knows the count for its lowest value.
class TBuckets {
 public:
  TBuckets() {
    for (std::size_t i = 0; i < first_.size(); ++i) {
      const double lowest = DoubleOfBits((KeyOf(Thresholds.front()) + i) << KeyShift);
      const auto* end = std::upper_bound(Thresholds.begin(), Thresholds.end(), lowest);
      first_[i] = static_cast<std::uint8_t>(end - Thresholds.begin());
    }
  }
  // For a value in [Thresholds.front(), Thresholds.back()).
  std::size_t FirstShade(double value) const {
    return first_[KeyOf(value) - KeyOf(Thresholds.front())];
  }

 private:
  static constexpr int KeyShift = 45;  // keeps sign, exponent and 7 fraction bits
  static std::uint64_t KeyOf(double value) { return BitsOfDouble(value) >> KeyShift; }
  // Ten binary octaves from 0.001 to 1, 128 buckets each, and one to spare.
  std::array<std::uint8_t, 11 * 128> first_{};
};

const TBuckets& Buckets() {
  static const TBuckets buckets;
  return buckets;
}

constexpr std::array<TLegendEntry, 4> Legend{{
    {ShadeOfIndex(0), "0,001 und weniger: dunkel"},
    {ShadeOfIndex(85), "0,01"},
    {ShadeOfIndex(170), "0,1"},
    {ShadeOfIndex(255), "1: alle Wege in Phase"},
}};

}  // namespace intensity_shade

std::int32_t IntensityLevel(double intensity) {
  using intensity_shade::Thresholds;
  // The comparisons also send a NaN (which no path produces) to level 0.
  if (!(intensity >= Thresholds.front())) return 0;
  if (intensity >= Thresholds.back()) return 255;
  // From the first level of the value's bucket on, a step or two up.
  std::size_t below = intensity_shade::Buckets().FirstShade(intensity);
  while (below < Thresholds.size() && intensity >= Thresholds[below]) ++below;
  return static_cast<std::int32_t>(below);
}

std::uint32_t ShadeOfLevel(std::int32_t level) {
  return intensity_shade::Ramp[static_cast<std::size_t>(std::clamp(level, 0, 255))];
}

std::uint32_t IntensityShade(double intensity) {
  return ShadeOfLevel(IntensityLevel(intensity));
}

std::span<const TLegendEntry> MapLegend() {
  return intensity_shade::Legend;
}

}  // namespace core
