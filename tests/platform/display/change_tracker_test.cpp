// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// What a host shows again: the parts of the dirty rectangles whose pixels
// really changed, band by band.
#include "platform/display/change_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

void Dot(TCanvas& canvas, std::int32_t x, std::int32_t y, TColor colour) {
  canvas.Pen.Color = colour;
  canvas.MoveTo(x, y);
  canvas.LineTo(x + 1, y);
}

TEST(ChangeTracker, AllOfTheCanvasFirstAfterANewSizeAndAfterReset) {
  TCanvas canvas(50, 30);
  TChangeTracker tracker;
  EXPECT_EQ(tracker.TakeChanged(canvas, {}), (std::vector<TRect>{{0, 0, 50, 30}}));
  EXPECT_TRUE(tracker.TakeChanged(canvas, {{0, 0, 50, 30}}).empty()) << "nothing changed";
  canvas.Resize(40, 30);
  EXPECT_EQ(tracker.TakeChanged(canvas, {}), (std::vector<TRect>{{0, 0, 40, 30}}));
  tracker.Reset();
  EXPECT_EQ(tracker.TakeChanged(canvas, {}), (std::vector<TRect>{{0, 0, 40, 30}}));
}

// A host that cleared its picture to one colour is named what differs from
// that colour anywhere on the canvas, dirty or not; the colour waits for a
// canvas with pixels, and a plain reset drops it.
TEST(ChangeTracker, AfterAClearOnlyWhatDiffersFromTheColourAnywhere) {
  TCanvas canvas(50, 30);
  Dot(canvas, 40, 20, clRed);
  const std::vector<TRect> dot{{40, 20, 41, 21}}, all{{0, 0, 50, 30}};
  TChangeTracker tracker;
  tracker.ResetTo(clWhite);
  EXPECT_TRUE(tracker.TakeChanged(TCanvas(0, 0), {}).empty());
  EXPECT_EQ(tracker.TakeChanged(canvas, {}), dot);
  EXPECT_TRUE(tracker.TakeChanged(canvas, all).empty()) << "shown now";
  tracker.ResetTo(clBlack);
  EXPECT_EQ(tracker.TakeChanged(canvas, {}), all) << "every band, stacked";
  tracker.ResetTo(clWhite);
  tracker.Reset();
  EXPECT_EQ(tracker.TakeChanged(canvas, {}), all);
}

// Pixels set on a white 100 x 40 canvas, the whole of it dirty; the bands
// are rows 0-7, 8-15, ... Columns 15, 16 and 99 sit at the edges of the
// compared chunks.
TEST(ChangeTracker, EachBandShrinksToTheColumnsAndRowsThatDiffer) {
  struct Case {
    const char* what;
    std::vector<TPoint> dots;
    std::int64_t slack;
    std::vector<TRect> expected;
  };
  const Case cases[] = {
      {"one pixel", {{37, 5}}, 0, {{37, 5, 38, 6}}},
      {"chunk edges", {{15, 2}, {16, 3}}, 0, {{15, 2, 17, 4}}},
      {"first and last column", {{0, 9}, {99, 9}}, 0, {{0, 9, 100, 10}}},
      {"two bands, one above the other", {{10, 7}, {10, 8}}, 0, {{10, 7, 11, 9}}},
      {"two bands, apart", {{10, 7}, {30, 8}}, 39, {{10, 7, 11, 8}, {30, 8, 31, 9}}},
      {"two bands, joined by the slack", {{10, 7}, {30, 8}}, 40, {{10, 7, 31, 9}}},
      {"far apart, joined by the slack", {{0, 0}, {90, 39}}, 5000, {{0, 0, 91, 40}}},
      {"far apart, beyond the slack", {{0, 0}, {90, 39}}, 100, {{0, 0, 1, 1}, {90, 39, 91, 40}}},
  };
  for (const Case& c : cases) {
    TCanvas canvas(100, 40);
    TChangeTracker tracker;
    tracker.TakeChanged(canvas, {});
    for (const TPoint dot : c.dots) Dot(canvas, dot.X, dot.Y, clRed);
    EXPECT_EQ(tracker.TakeChanged(canvas, {{0, 0, 100, 40}}, c.slack), c.expected) << c.what;
    EXPECT_TRUE(tracker.TakeChanged(canvas, {{0, 0, 100, 40}}).empty()) << c.what << ": taken";
  }
}

TEST(ChangeTracker, LooksOnlyInsideTheDirtyRectanglesClippedToTheCanvas) {
  TCanvas canvas(100, 40);
  TChangeTracker tracker;
  tracker.TakeChanged(canvas, {});
  Dot(canvas, 5, 5, clRed);
  Dot(canvas, 60, 20, clRed);
  EXPECT_EQ(tracker.TakeChanged(canvas, {{50, 10, 200, 90}}),
            (std::vector<TRect>{{60, 20, 61, 21}}));
  // The pixel outside was not taken: it is found when its rectangle comes.
  EXPECT_EQ(tracker.TakeChanged(canvas, {{-10, -10, 10, 10}}), (std::vector<TRect>{{5, 5, 6, 6}}));
}

// A pixel drawn over and drawn back between two calls: where the host
// painted the state in between (a repaint while a box was open) and said so,
// the pixel is named again; elsewhere it is not, as it never left the screen.
TEST(ChangeTracker, APaintedPixelDrawnBackIsNamedAgain) {
  TCanvas canvas(40, 20);
  TChangeTracker tracker;
  tracker.TakeChanged(canvas, {});
  Dot(canvas, 5, 5, clRed);
  Dot(canvas, 30, 15, clRed);
  tracker.Shown(canvas, {0, 0, 20, 20});   // the left half painted red
  tracker.Shown(canvas, {25, 0, 20, 20});  // empty: nothing recorded
  Dot(canvas, 5, 5, clWhite);
  Dot(canvas, 30, 15, clWhite);
  EXPECT_EQ(tracker.TakeChanged(canvas, {{0, 0, 40, 20}}), (std::vector<TRect>{{5, 5, 6, 6}}));
}

// Rectangles joined while their union adds at most the slack; a union that
// grew may then reach one it could not reach before.
TEST(ChangeTracker, NearRectanglesAreJoinedUntilNoTwoCanBe) {
  struct Case {
    const char* what;
    std::vector<TRect> rects;
    std::int64_t slack;
    std::vector<TRect> expected;
  };
  const Case cases[] = {
      {"apart", {{0, 0, 2, 2}, {10, 0, 12, 2}}, 15, {{0, 0, 2, 2}, {10, 0, 12, 2}}},
      {"near", {{0, 0, 2, 2}, {10, 0, 12, 2}}, 16, {{0, 0, 12, 2}}},
      {"overlapping: the overlap counts twice", {{0, 0, 4, 4}, {2, 2, 6, 6}}, 4, {{0, 0, 6, 6}}},
      {"overlapping, beyond the slack",
       {{0, 0, 4, 4}, {2, 2, 6, 6}},
       3,
       {{0, 0, 4, 4}, {2, 2, 6, 6}}},
      {"reached once grown", {{0, 0, 2, 2}, {0, 2, 4, 4}, {2, 0, 4, 2}}, 0, {{0, 0, 4, 4}}},
  };
  for (const Case& c : cases) {
    std::vector<TRect> rects = c.rects;
    JoinNearRects(rects, c.slack);
    EXPECT_EQ(rects, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace platform
