// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/intensity_shade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/canvas/tcolor.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility rules
// define them.
double Luminance(std::uint32_t rgb) {
  const auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}
double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(IntensityShade, WhiteWhenDarkThenDeeperByDecades) {
  EXPECT_EQ(core::IntensityShade(0.0), platform::clWhite);
  EXPECT_EQ(core::IntensityShade(0.0009), platform::clWhite);
  EXPECT_EQ(core::IntensityShade(1.0), core::FullIntensityShade);
  EXPECT_EQ(core::IntensityShade(5.0), core::FullIntensityShade);
  EXPECT_EQ(core::IntensityShade(std::nan("")), platform::clWhite);
  // Equal steps per decade: 0.01 and 0.1 land a third and two thirds down.
  EXPECT_EQ(core::IntensityShade(0.01), core::MapLegend()[1].Shade);
  EXPECT_EQ(core::IntensityShade(0.1), core::MapLegend()[2].Shade);
  // Deeper (darker) with every step up in intensity, never lighter.
  double last = Luminance(core::IntensityShade(0.0));
  for (double i = 0.0005; i <= 1.0; i *= 1.01) {
    const double now = Luminance(core::IntensityShade(i));
    ASSERT_LE(now, last) << i;
    last = now;
  }
  EXPECT_LT(last, Luminance(platform::clWhite));
}

// The level is the count of thresholds 10^(3 (i - 1/2) / 255 - 3) at or
// below the intensity, over a dense sweep (a few values a level), checked
// against long double logarithms; values within 1e-12 of a threshold are
// left out, where the last bits of the thresholds decide.
TEST(IntensityLevel, CountsTheThresholdsBelowOverAWholeSweep) {
  int checked = 0;
  for (double i = 1e-4; i < 2.0; i *= 1.0031) {
    const long double position = (std::log10(static_cast<long double>(i)) + 3) * 255 / 3 + 0.5L;
    if (std::fabs(position - std::round(position)) < 1e-10L) continue;
    const long double clamped = std::clamp(std::floor(position), 0.0L, 255.0L);
    ASSERT_EQ(core::IntensityLevel(i), static_cast<int>(clamped)) << i;
    ++checked;
  }
  EXPECT_GT(checked, 3000);
  EXPECT_EQ(core::IntensityShade(0.05), core::ShadeOfLevel(core::IntensityLevel(0.05)));
  EXPECT_EQ(core::ShadeOfLevel(-3), platform::clWhite);
  EXPECT_EQ(core::ShadeOfLevel(999), core::FullIntensityShade);
}

// Every mark stays readable on every shade: black dots and the green
// targets by their lightness, the red source at least by some lightness
// besides its hue.
TEST(IntensityShade, EveryMarkStaysReadableOnEveryShade) {
  for (double i = 0.0005; i <= 1.0; i *= 1.01) {
    const std::uint32_t shade = core::IntensityShade(i);
    EXPECT_GE(Contrast(shade, platform::clBlack), 10.0) << i;
    EXPECT_GE(Contrast(shade, platform::clGreen), 2.6) << i;
    EXPECT_GE(Contrast(shade, platform::clRed), 2.0) << i;
    // Blue above the other channels: a hue apart from red and green.
    EXPECT_GE(shade & 0xFF, (shade >> 8) & 0xFF);
    EXPECT_GE((shade >> 8) & 0xFF, (shade >> 16) & 0xFF);
  }
}

TEST(MapLegend, RunsFromWhiteToTheFullShadeWithGermanDecimalCommas) {
  const auto legend = core::MapLegend();
  ASSERT_GE(legend.size(), 2u);
  EXPECT_EQ(legend.front().Shade, platform::clWhite);
  EXPECT_EQ(legend.back().Shade, core::FullIntensityShade);
  for (const core::TLegendEntry& entry : legend) {
    EXPECT_FALSE(entry.Text.empty());
    EXPECT_EQ(entry.Text.find('.'), std::string_view::npos) << entry.Text;
  }
}

}  // namespace
