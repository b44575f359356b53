// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/map_compose.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"

namespace {

using platform::TRect;

constexpr std::int32_t W = 40, H = 30;
constexpr std::uint32_t Untouched = 0xABCDEF;

// A map whose every pixel differs from its neighbours and from white.
std::vector<std::uint32_t> StripedMap() {
  std::vector<std::uint32_t> map(W * H);
  for (std::int32_t i = 0; i < W * H; ++i)
    map[static_cast<std::size_t>(i)] = 0x100000u + static_cast<std::uint32_t>(i);
  return map;
}

// Marks as the programs draw them: a red cross, a green line, a black dot,
// and a white erase stroke across the green line.
platform::TCanvas DrawnCanvas() {
  platform::TCanvas canvas(W, H);
  canvas.Pen.Color = platform::clRed;
  canvas.MoveTo(5, 10), canvas.LineTo(12, 10), canvas.MoveTo(8, 6), canvas.LineTo(8, 14);
  canvas.Pen.Color = platform::clGreen;
  canvas.MoveTo(2, 25), canvas.LineTo(38, 3);
  canvas.Pen.Color = platform::clBlack;
  canvas.Ellipse(30, 20, 34, 24);
  canvas.Pen.Color = platform::clWhite;
  canvas.Pen.Width = 2;
  canvas.MoveTo(15, 0), canvas.LineTo(25, 29);
  return canvas;
}

TEST(ComposeMapUnderCanvas, DrawnPixelsStayAndWhiteShowsTheMap) {
  const platform::TCanvas canvas = DrawnCanvas();
  const std::vector<std::uint32_t> map = StripedMap();
  std::vector<std::uint32_t> shown(W * H, Untouched);
  const TRect rect{3, 2, 36, 27};
  platform::ComposeMapUnderCanvas({canvas.Bits(), W}, {map.data(), W}, rect, {shown.data(), W});
  int drawn = 0, uncovered = 0;
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) {
      const std::uint32_t got = shown[static_cast<std::size_t>(y * W + x)];
      if (!rect.Contains(x, y)) {
        ASSERT_EQ(got, Untouched) << x << ", " << y;
      } else if (canvas.Pixel(x, y) == platform::clWhite) {
        ASSERT_EQ(got, map[static_cast<std::size_t>(y * W + x)]) << x << ", " << y;
        ++uncovered;
      } else {
        ASSERT_EQ(got, canvas.Pixel(x, y)) << x << ", " << y;
        ++drawn;
      }
    }
  EXPECT_GT(drawn, 40);  // the fixture's marks lie inside the rectangle
  EXPECT_GT(uncovered, 400);
}

TEST(ComposeMapUnderCanvas, WhiteOnWhiteStaysWhiteAndRowLengthsAreKept) {
  const platform::TCanvas canvas(W, H);  // all white
  const std::vector<std::uint32_t> whiteMap(W * H, platform::clWhite);
  // The shown picture with a wider row, as a host's image may have.
  constexpr std::int32_t ShownStride = W + 8;
  std::vector<std::uint32_t> shown(ShownStride * H, Untouched);
  platform::ComposeMapUnderCanvas({canvas.Bits(), W}, {whiteMap.data(), W}, {0, 0, W, H},
                                  {shown.data(), ShownStride});
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < ShownStride; ++x)
      ASSERT_EQ(shown[static_cast<std::size_t>(y * ShownStride + x)],
                x < W ? platform::clWhite : Untouched);
}

}  // namespace
