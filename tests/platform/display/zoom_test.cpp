// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The zoom's scaled pixels and the way back from a shown pixel to the canvas.

#include "platform/display/zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

namespace platform {
namespace {

constexpr std::uint32_t White = 0x00FFFFFF;

struct Image {
  std::int32_t width, height;
  std::vector<std::uint32_t> bits;
  Image(std::int32_t w, std::int32_t h, std::uint32_t fill = White)
      : width(w), height(h), bits(static_cast<std::size_t>(w * h), fill) {}
  TImageIn In() const { return {bits.data(), width, height, width}; }
  std::uint32_t& At(std::int32_t x, std::int32_t y) { return bits[y * width + x]; }
};

// The whole shown picture of a canvas at a zoom.
Image Shown(const Image& canvas, int q) {
  Image out(ShownLength(canvas.width, q), ShownLength(canvas.height, q), 0xDEADBEEF);
  ScaleRect(canvas.In(), q, {0, 0, out.width, out.height}, out.bits.data(), out.width);
  return out;
}

Image Distinct(std::int32_t w, std::int32_t h) {
  Image canvas(w, h);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) canvas.At(x, y) = 0x00102030u * (x + 1) + 0x00010307u * y;
  return canvas;
}

TEST(Zoom, WholeFactorsRepeatEveryCanvasPixelIntoOneBlock) {
  const Image canvas = Distinct(7, 5);
  for (int factor : {1, 2, 3, 4}) {
    const Image shown = Shown(canvas, 4 * factor);
    ASSERT_EQ(shown.width, 7 * factor);
    ASSERT_EQ(shown.height, 5 * factor);
    for (std::int32_t y = 0; y < shown.height; ++y)
      for (std::int32_t x = 0; x < shown.width; ++x)
        ASSERT_EQ(shown.bits[y * shown.width + x], canvas.bits[(y / factor) * 7 + x / factor])
            << factor << "x at " << x << "," << y;
  }
}

// Ink of a black line across a row, in 1/255 of a pixel: the line's shown
// thickness. Nearest neighbour at 1.5x would alternate between 1 and 2 pixels.
TEST(Zoom, FractionalFactorsGiveEveryLineOneThicknessAndAtMostOneSmearedPixelPerEdge) {
  for (int q : {5, 6, 7, 9, 10, 11, 13, 14, 15}) {
    for (std::int32_t line = 0; line < 9; ++line) {
      Image canvas(10, 2);
      canvas.At(line, 0) = canvas.At(line, 1) = 0;
      const Image shown = Shown(canvas, q);
      int ink = 0, partial = 0;
      for (std::int32_t x = 0; x < shown.width; ++x) {
        const std::uint32_t p = shown.bits[x];
        ASSERT_TRUE(p == (p & 0xFF) * 0x010101u) << "grey only";
        ink += 255 - static_cast<int>(p & 0xFF);
        if (p != 0 && p != White) ++partial;
      }
      EXPECT_NEAR(ink, 255 * q / 4.0, 2.0) << "q " << q << " line " << line;
      EXPECT_LE(partial, 2) << "q " << q << " line " << line;
    }
  }
}

TEST(Zoom, ARectangleOfThePictureEqualsThatPartOfTheWholePicture) {
  const Image canvas = Distinct(13, 11);
  for (int q = MinZoomQuarters; q <= MaxZoomQuarters; ++q) {
    const Image whole = Shown(canvas, q);
    const TRect part{3, 5, whole.width - 2, whole.height - 4};
    std::vector<std::uint32_t> out((part.Right - part.Left) * (part.Bottom - part.Top));
    ScaleRect(canvas.In(), q, part, out.data(), part.Right - part.Left);
    for (std::int32_t y = part.Top; y < part.Bottom; ++y)
      for (std::int32_t x = part.Left; x < part.Right; ++x)
        ASSERT_EQ(out[(y - part.Top) * (part.Right - part.Left) + x - part.Left],
                  whole.bits[y * whole.width + x])
            << "q " << q << " at " << x << "," << y;
    // What a canvas change touches is what must be recomputed, and it is
    // computed from canvas pixels inside the image's reach.
    const TRect canvasRect = CanvasRectFor(part, q);
    EXPECT_LE(ShownRectOf(canvasRect, q).Left, part.Left);
    EXPECT_GE(ShownRectOf(canvasRect, q).Right, part.Right);
  }
}

// A drawing as the programs make them: white paper, one-pixel lines across,
// down and slanted, a block of colour, and rows alike and unlike their
// neighbours, so that the scaler meets long runs and short ones.
Image Drawing(std::int32_t w, std::int32_t h) {
  Image canvas(w, h);
  for (std::int32_t x = 0; x < w; ++x) canvas.At(x, 2) = 0;
  for (std::int32_t y = 0; y < h; ++y) canvas.At(3, y) = 0x00FF0000u;
  for (std::int32_t i = 0; i < std::min(w, h); ++i) canvas.At(i, i) = 0x00008000u;
  for (std::int32_t y = h - 4; y < h - 1; ++y)
    for (std::int32_t x = w - 5; x < w - 1; ++x) canvas.At(x, y) = 0x000000FFu;
  canvas.At(w - 1, 0) = canvas.At(0, h - 1) = 0x00123456u;
  return canvas;
}

// Each shown pixel is the average of the canvas over its area (white beyond
// the canvas), rounded to nearest; at whole factors that is one canvas
// pixel: computed here from the overlaps of the pixels' intervals, for
// rectangles inside, across and beyond the picture, of a picture of distinct
// pixels and of a drawing; the page's byte order holds the same values.
TEST(Zoom, EveryZoomAveragesEachShownPixelsArea) {
  const auto overlap = [](std::int64_t shown, std::int64_t source, int q) {
    const std::int64_t lo = std::max(4 * shown, q * source);
    const std::int64_t hi = std::min(4 * shown + 4, q * source + q);
    return std::max<std::int64_t>(0, hi - lo);
  };
  const auto expected = [&](const Image& canvas, std::int32_t x, std::int32_t y, int q) {
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      std::int64_t sum = 8;
      for (std::int64_t j = y * 4 / q - 2; j <= y * 4 / q + 2; ++j)
        for (std::int64_t i = x * 4 / q - 2; i <= x * 4 / q + 2; ++i) {
          const bool inside = i >= 0 && j >= 0 && i < canvas.width && j < canvas.height;
          const std::uint32_t p = inside ? canvas.bits[j * canvas.width + i] : White;
          sum += overlap(x, i, q) * overlap(y, j, q) * ((p >> shift) & 0xFF);
        }
      result |= static_cast<std::uint32_t>(sum >> 4) << shift;
    }
    return result;
  };
  const auto rgba = [](std::uint32_t p) {
    return 0xFF000000u | (p & 0xFF) << 16 | (p & 0xFF00) | ((p >> 16) & 0xFF);
  };
  for (const Image& canvas : {Distinct(9, 8), Drawing(12, 10)}) {
    for (int q = MinZoomQuarters; q <= MaxZoomQuarters; ++q) {
      for (const TRect rect :
           {TRect{0, 0, 20, 19}, TRect{-5, -3, 9, 7}, TRect{7, 9, 30, 31},
            TRect{0, 0, ShownLength(canvas.width, q), ShownLength(canvas.height, q)}}) {
        const std::int32_t w = rect.Right - rect.Left;
        const std::size_t size = static_cast<std::size_t>(w * (rect.Bottom - rect.Top));
        std::vector<std::uint32_t> out(size), outRgba(size);
        ScaleRect(canvas.In(), q, rect, out.data(), w);
        ScaleRect(canvas.In(), q, rect, outRgba.data(), w, TPixelOrder::Rgba);
        for (std::int32_t y = rect.Top; y < rect.Bottom; ++y)
          for (std::int32_t x = rect.Left; x < rect.Right; ++x) {
            const std::size_t at = static_cast<std::size_t>((y - rect.Top) * w + x - rect.Left);
            const std::uint32_t want = expected(canvas, x, y, q);
            ASSERT_EQ(out[at], want) << canvas.width << " wide, q " << q << " at " << x << "," << y;
            ASSERT_EQ(outRgba[at], rgba(want)) << "RGBA, q " << q << " at " << x << "," << y;
          }
      }
    }
  }
}

// The canvas pixels inside a shown rectangle: all of their shown pixels lie
// in it, and each canvas pixel beside them has one outside it.
TEST(Zoom, CanvasPixelsInsideAShownRectangleAreAllThereAre) {
  for (int q = MinZoomQuarters; q <= MaxZoomQuarters; ++q) {
    for (const TRect shown : {TRect{0, 0, 10, 7}, TRect{3, 5, 29, 30}, TRect{-7, -2, 4, 3}}) {
      const TRect inside = CanvasRectInside(shown, q);
      const auto within = [&](std::int32_t x, std::int32_t y) {
        const TRect s = ShownRectOf({x, y, x + 1, y + 1}, q);
        return s.Left >= shown.Left && s.Top >= shown.Top && s.Right <= shown.Right &&
               s.Bottom <= shown.Bottom;
      };
      for (std::int32_t y = inside.Top - 1; y <= inside.Bottom; ++y)
        for (std::int32_t x = inside.Left - 1; x <= inside.Right; ++x) {
          const bool in =
              x >= inside.Left && x < inside.Right && y >= inside.Top && y < inside.Bottom;
          EXPECT_EQ(within(x, y), in) << "q " << q << " canvas " << x << "," << y;
        }
    }
  }
}

// A click on a shown pixel lands on the canvas pixel that covers at least
// half of it, every canvas pixel can be hit, and the way back also holds
// left of and above the picture, where drags may go.
TEST(Zoom, ShownPixelsMapBackToTheCanvasPixelCoveringMostOfThem) {
  for (int q = MinZoomQuarters; q <= MaxZoomQuarters; ++q) {
    for (std::int32_t line = 0; line < 9; ++line) {
      Image canvas(10, 1);
      canvas.At(line, 0) = 0;
      const Image shown = Shown(canvas, q);
      int hits = 0;
      for (std::int32_t j = 0; j < shown.width; ++j) {
        if (CanvasPixelAt(j, q) != line) continue;
        ++hits;
        EXPECT_LE(shown.bits[j] & 0xFF, 128u) << "q " << q << " shown " << j;
      }
      EXPECT_GE(hits, 1) << "q " << q << " line " << line;
    }
    if (q % 4 != 0) continue;
    for (std::int32_t j = -3 * q; j < 3 * q; ++j)
      EXPECT_EQ(CanvasPixelAt(j, q), (j >= 0 ? j / (q / 4) : -((-j + q / 4 - 1) / (q / 4))))
          << "q " << q << " shown " << j;
  }
  EXPECT_EQ(CanvasPixelAt(-1, 6), -1);
  EXPECT_EQ(CanvasPixelAt(-2, 6), -1);
  EXPECT_EQ(CanvasPixelAt(-3, 6), -2);
}

// A scene may hold points at the ends of the 32-bit range: enlarged or mapped
// back they stay in order and keep their side of the origin (saturated at
// the range's ends, never wrapped to the other one).
TEST(Zoom, FarOffPointsMapInOrderWithoutWrapping) {
  constexpr std::int32_t Min = INT32_MIN, Max = INT32_MAX;
  const std::int32_t ascending[] = {Min, Min + 1, Min + 9, -1, 0, 1, Max - 9, Max - 1, Max};
  const auto side = [](std::int64_t v) { return (v > 0) - (v < 0); };
  for (int q = MinZoomQuarters; q <= MaxZoomQuarters; ++q) {
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
      const std::int32_t a = ascending[i], b = ascending[i + 1];
      const TRect shown = ShownRectOf({a, a, b, b}, q);
      const TRect back = CanvasRectFor({a, a, b, b}, q);
      EXPECT_LE(shown.Left, shown.Right) << "q " << q << ", " << a << ".." << b;
      EXPECT_LE(back.Left, back.Right) << "q " << q << ", " << a << ".." << b;
      EXPECT_LE(CanvasPixelAt(a, q), CanvasPixelAt(b, q)) << "q " << q << ", " << a;
      if (a < -1 || a > 1) {
        EXPECT_EQ(side(shown.Left), side(a)) << "q " << q << ", " << a;
        EXPECT_EQ(side(back.Left), side(a)) << "q " << q << ", " << a;
        EXPECT_EQ(side(CanvasPixelAt(a, q)), side(a)) << "q " << q << ", " << a;
      }
    }
  }
}

TEST(Zoom, StepsDesktopScalesAndTheLargestZoomThatFits) {
  EXPECT_EQ(ZoomInStep(4), 5);
  EXPECT_EQ(ZoomInStep(16), 16);
  EXPECT_EQ(ZoomOutStep(5), 4);
  EXPECT_EQ(ZoomOutStep(4), 4);
  struct ScaleCase {
    double scale;
    int quarters;
  };
  for (const ScaleCase& c : {ScaleCase{1.0, 4}, ScaleCase{1.25, 4}, ScaleCase{1.5, 6},
                             ScaleCase{1.75, 6}, ScaleCase{2.0, 8}, ScaleCase{144 / 96.0, 6},
                             ScaleCase{0.75, 4}, ScaleCase{6.0, 16}, ScaleCase{0.0, 4}})
    EXPECT_EQ(ZoomForDesktopScale(c.scale), c.quarters) << c.scale;
  struct FitCase {
    std::int32_t availWidth, availHeight;
    int quarters;
  };
  for (const FitCase& c : {FitCase{1920, 1080, 7}, FitCase{3840, 2160, 14}, FitCase{800, 600, 4},
                           FitCase{1241, 10000, 6}, FitCase{1240, 10000, 5}})
    EXPECT_EQ(LargestZoomFitting(827, 595, c.availWidth, c.availHeight), c.quarters)
        << c.availWidth << "x" << c.availHeight;
}

}  // namespace
}  // namespace platform
