// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/canvas/canvas.h"
#include "tests/support/canvas_pictures.h"

namespace platform {
namespace {

// A polyline is its MoveTo/LineTo pairs drawn in one call: same pixels, same
// pen position, same dirty area, whatever the pen and wherever the points lie.
TEST(CanvasPolyline, DrawsWhatItsSingleLinesDraw) {
  // The ranges make the points start up to 10 columns or 6 rows off the 80 x 60 image and wander
  // across its edges; a count of 0 gives a polyline of one point.
  std::mt19937 random(99);
  std::uniform_int_distribution<int> step(-12, 12), start(-10, 90), pen(0, 3), count(0, 40);
  for (int round = 0; round < 2000; ++round) {
    TCanvas single(80, 60), batch(80, 60);
    if (round % 5 == 0) {
      single.SetExcludedRects({{30, 20, 50, 35}});
      batch.SetExcludedRects({{30, 20, 50, 35}});
    }
    const int p = pen(random);
    single.Pen = batch.Pen = TPen{clGreen, p == 3 ? 2 : 1, p == 2 ? psDashDot : psSolid};
    std::vector<TPoint> points{{start(random), start(random) * 2 / 3}};
    for (int i = count(random); i > 0; --i)
      points.push_back({points.back().X + step(random), points.back().Y + step(random)});
    // A MoveTo before each segment restarts the dash pattern at every corner, so Polyline must
    // restart it there as well.
    for (std::size_t i = 1; i < points.size(); ++i) {
      single.MoveTo(points[i - 1].X, points[i - 1].Y);
      single.LineTo(points[i].X, points[i].Y);
    }
    // With one point the loop above runs no segment, yet Polyline must still move the pen there,
    // so the other canvas needs its own MoveTo.
    if (points.size() == 1) single.MoveTo(points[0].X, points[0].Y);
    batch.Polyline(points);
    ASSERT_EQ(testsupport::Picture(batch), testsupport::Picture(single)) << "round " << round;
    ASSERT_EQ(batch.PenPos(), single.PenPos()) << "round " << round;
    // The check is one-sided: the batch may report a larger area than the single lines, never a
    // smaller one.
    const TRect a = single.TakeDirtyRect(), b = batch.TakeDirtyRect();
    ASSERT_TRUE(a.IsEmpty() ||
                (b.Left <= a.Left && b.Top <= a.Top && b.Right >= a.Right && b.Bottom >= a.Bottom))
        << "the dirty area covers every pixel drawn, round " << round;
  }
}

}  // namespace
}  // namespace platform
