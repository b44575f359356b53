// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace core {

// The shade under the drawing for a relative intensity in [0, 1], as
// 0x00RRGGBB: white at 0, then ever deeper blue, linear in the intensity.
// Blue stays apart from red and green for every common colour-vision
// deficiency, and even the deepest shade stays light enough that black
// dots, the red source and the green targets read clearly on it.
std::uint32_t IntensityShade(double intensity);

// The shade at full intensity.
constexpr std::uint32_t FullIntensityShade = 0x78B4FF;  // (120, 180, 255)

// One entry of the short legend beside the map.
struct TLegendEntry {
  std::uint32_t Shade;  // 0x00RRGGBB
  std::string_view Text;
};

// Heading and entries of the map's legend, darkest place first.
constexpr std::string_view MapLegendTitle = "Intensität";
std::span<const TLegendEntry> MapLegend();

}  // namespace core
