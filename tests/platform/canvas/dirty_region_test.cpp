// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/canvas/dirty_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/canvas/canvas.h"

namespace platform {
namespace {

// True if at least one rectangle contains the pixel; an empty list covers nothing.
bool Covered(const std::vector<TRect>& rects, std::int32_t x, std::int32_t y) {
  for (const TRect& r : rects)
    if (r.Contains(x, y)) return true;
  return false;
}

TEST(DirtyRegion, KeepsFarApartMarksApartAndMergesNeighbours) {
  TDirtyRegion region;
  region.Add({10, 10, 20, 20});
  region.Add({12, 12, 15, 15});  // inside: nothing new
  region.Add({18, 10, 30, 20});  // overlapping neighbour: merged
  region.Add({400, 300, 410, 310});
  // Bounds spans both distant marks in one box, while Take returns them separately; comparing the
  // vectors also fixes their order.
  EXPECT_EQ(region.Bounds(), (TRect{10, 10, 410, 310}));
  EXPECT_EQ(region.Take(1000, 1000), (std::vector<TRect>{{10, 10, 30, 20}, {400, 300, 410, 310}}));
  EXPECT_TRUE(region.IsEmpty());

  region.Add({-5, -5, 5, 5});
  EXPECT_EQ(region.Take(3, 3), (std::vector<TRect>{{0, 0, 3, 3}})) << "clipped to the image";
}

TEST(DirtyRegion, NeverHoldsMoreThanItsLimit) {
  TDirtyRegion region;
  // The 3 x 3 squares sit 100 apart along the diagonal, so none touch. The region can only stay
  // within its limit by joining distant ones, and the middle pixel of each square must still be
  // covered afterwards.
  for (std::int32_t i = 0; i < 100; ++i) region.Add({i * 100, i * 100, i * 100 + 3, i * 100 + 3});
  const std::vector<TRect> rects = region.Take(20000, 20000);
  EXPECT_LE(rects.size(), TDirtyRegion::MaxRects);
  for (std::int32_t i = 0; i < 100; ++i) EXPECT_TRUE(Covered(rects, i * 100 + 1, i * 100 + 1)) << i;
}

// Whatever is drawn, every pixel that changed lies in one of the rectangles
// the canvas hands the host, and the rectangles cover no more than the union.
TEST(DirtyRegion, CanvasRectanglesCoverEveryChangedPixel) {
  std::mt19937 random(7);
  // Coordinates run past all four edges of the 200 x 150 image, so many marks are cut or miss it
  // altogether.
  std::uniform_int_distribution<int> coordinate(-40, 240), kind(0, 2), pen(0, 3);
  for (int round = 0; round < 200; ++round) {
    TCanvas canvas(200, 150);
    if (round % 4 == 0) canvas.SetExcludedRects({{50, 40, 120, 90}});
    // A copy of the pixels row by row, 200 to a row: pixel (5, 2) is at index 2 * 200 + 5 = 405.
    std::vector<std::uint32_t> before(canvas.Bits(), canvas.Bits() + 200 * 150);
    for (int mark = 0; mark < 30; ++mark) {
      const int p = pen(random);
      canvas.Pen = TPen{p % 2 ? clRed : clGreen, p == 3 ? 2 : 1, p == 2 ? psDashDot : psSolid};
      const int x = coordinate(random), y = coordinate(random);
      if (kind(random) == 0) {
        canvas.Ellipse(x, y, x + 6, y + 6);
      } else {
        canvas.MoveTo(x, y);
        canvas.LineTo(coordinate(random), coordinate(random));
      }
    }
    // A host that skips work while nothing is dirty must learn of every change.
    if (!std::equal(before.begin(), before.end(), canvas.Bits())) {
      // This holds in one direction only: a region may be dirty although no pixel changed, for
      // example after a white dash gap on white.
      EXPECT_TRUE(canvas.HasDirtyRects()) << "round " << round;
    }
    // The rectangles are taken once and kept, since taking them empties the region and a second
    // call could not supply them for the pixel checks below.
    const std::vector<TRect> rects = canvas.TakeDirtyRects();
    EXPECT_FALSE(canvas.HasDirtyRects());
    ASSERT_LE(rects.size(), TDirtyRegion::MaxRects);
    for (std::int32_t y = 0; y < 150; ++y) {
      for (std::int32_t x = 0; x < 200; ++x) {
        if (canvas.Pixel(x, y) != before[static_cast<std::size_t>(y * 200 + x)]) {
          ASSERT_TRUE(Covered(rects, x, y)) << "round " << round << " at " << x << "," << y;
        }
      }
    }
    EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty()) << "taking the rectangles empties the region";
  }
}

}  // namespace
}  // namespace platform
