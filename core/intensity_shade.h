// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// The shade under the drawing for a relative intensity in [0, 1], as
// 0x00RRGGBB: white up to 0.001, then ever deeper blue, in equal steps per
// factor of ten up to 1. A logarithmic scale, because within a window the
// paths never all come close to one phase (the grating's far field lies
// thousands of pixels away): Brisel's brightest places reach about 0.4,
// Quarnet's about 0.05, and on a linear scale both would stay white.
// Blue stays apart from red and green for every common colour-vision
// deficiency, and even the deepest shade stays light enough that black
// dots (contrast 10.9 : 1), the green targets (2.7 : 1) and the red source
// (2.1 : 1, and a different hue) read clearly on it.
std::uint32_t IntensityShade(double intensity);

// The same in two steps: the level 0..255 of an intensity, the number of
// thresholds 10^(3 (i - 1/2) / 255 - 3), i = 1..255, at or below it; and
// the shade of a level.
std::int32_t IntensityLevel(double intensity);
std::uint32_t ShadeOfLevel(std::int32_t level);

// The shade at full intensity.
constexpr std::uint32_t FullIntensityShade = 0x8CBEFF;  // (140, 190, 255)

// One entry of the short legend beside the map.
struct TLegendEntry {
  std::uint32_t Shade;  // 0x00RRGGBB
  std::string_view Text;
};

// Heading and entries of the map's legend, darkest place first.
constexpr std::string_view MapLegendTitle = "Intensität";
std::span<const TLegendEntry> MapLegend();

}  // namespace core
