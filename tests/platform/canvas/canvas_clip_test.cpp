// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Properties of the canvas over random marks: erasing by redrawing in white,
// clipping to the image and to excluded rectangles, far-off coordinates.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/canvas/canvas.h"
#include "tests/support/canvas_pictures.h"

namespace platform {
namespace {

enum class TMarkKind { Line, Chain, Ellipse, Rectangle };

struct TMark {
  TMarkKind Kind;
  TPen Pen;
  std::int32_t X1, Y1, X2, Y2;
};

// Random marks with corners in [lo, hi), half the lines short; a Chain continues from the pen
// position without a MoveTo, so the dash counter runs on.
std::vector<TMark> RandomMarks(std::mt19937& random, int count, int lo, int hi,
                               bool withRectangles) {
  std::uniform_int_distribution<int> coord(lo, hi - 1);
  std::uniform_int_distribution<int> kind(0, withRectangles ? 3 : 2);
  std::uniform_int_distribution<int> small(1, 12);
  std::uniform_int_distribution<int> coin(0, 1);
  const TColor colours[] = {clBlack, clRed, clGreen, clYellow};
  std::vector<TMark> marks;
  for (int i = 0; i < count; ++i) {
    TMark mark{static_cast<TMarkKind>(kind(random)),
               TPen{colours[random() % 4], 1 + coin(random), coin(random) ? psDashDot : psSolid},
               coord(random),
               coord(random),
               coord(random),
               coord(random)};
    if (mark.Kind == TMarkKind::Ellipse || mark.Kind == TMarkKind::Rectangle) {  // small boxes
      mark.X2 = mark.X1 + small(random);
      mark.Y2 = mark.Y1 + small(random);
    } else if (coin(random)) {  // short lines like the pointer segments
      mark.X2 = mark.X1 + small(random) - 6;
      mark.Y2 = mark.Y1 + small(random) - 6;
    }
    marks.push_back(mark);
  }
  return marks;
}

void Draw(TCanvas& canvas, const TMark& mark, std::int32_t shift = 0, bool white = false) {
  canvas.Pen = mark.Pen;
  if (white) canvas.Pen.Color = clWhite;
  switch (mark.Kind) {
    case TMarkKind::Line:
      canvas.MoveTo(mark.X1 + shift, mark.Y1 + shift);
      [[fallthrough]];
    case TMarkKind::Chain:
      canvas.LineTo(mark.X2 + shift, mark.Y2 + shift);
      break;
    case TMarkKind::Ellipse:
      canvas.Ellipse(mark.X1 + shift, mark.Y1 + shift, mark.X2 + shift, mark.Y2 + shift);
      break;
    case TMarkKind::Rectangle:
      canvas.Rectangle(mark.X1 + shift, mark.Y1 + shift, mark.X2 + shift, mark.Y2 + shift);
      break;
  }
}

// Every mark drawn again in white, each from its own MoveTo, leaves only white.
TEST(CanvasProperty, RedrawingInWhiteErasesEveryMark) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    TCanvas canvas(40, 30);
    std::vector<TMark> marks = RandomMarks(random, 1 + round % 8, -10, 50, false);
    for (TMark& mark : marks)
      if (mark.Kind == TMarkKind::Chain) mark.Kind = TMarkKind::Line;
    for (const TMark& mark : marks) Draw(canvas, mark);
    const int drawn = testsupport::CountNot(canvas, clWhite);
    for (const TMark& mark : marks) Draw(canvas, mark, 0, true);
    ASSERT_EQ(testsupport::CountNot(canvas, clWhite), 0)
        << "round " << round << ", drawn " << drawn;
  }
}

// A 40 x 30 image must show exactly the window at (150, 150) of a 400 x 300
// image that holds the marks whole: clipping moves no pixel and keeps the dash
// phase. Whole width-1 solid lines take the unchecked path in the large image.
TEST(CanvasProperty, ClippedImageMatchesWindowOfUnclippedImage) {
  constexpr std::int32_t Shift = 150;
  std::mt19937 random(5);
  for (int round = 0; round < 100; ++round) {
    TCanvas small(40, 30);
    TCanvas large(400, 300);
    small.MoveTo(0, 0);
    large.MoveTo(Shift, Shift);
    const std::vector<TMark> marks = RandomMarks(random, 30, -130, 130, true);
    for (const TMark& mark : marks) {
      Draw(small, mark);
      Draw(large, mark, Shift);
    }
    for (int y = 0; y < small.Height(); ++y)
      for (int x = 0; x < small.Width(); ++x)
        ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + Shift, y + Shift))
            << "round " << round << " at " << x << "," << y;
  }
}

// The same marks on a canvas without and with excluded rectangles: outside the
// rectangles the pixels agree, inside them nothing changes. A one-pixel
// rectangle inside the image sends every line and dot whose box covers it down
// the checked path while the other canvas draws it unchecked.
TEST(CanvasProperty, ExcludedRectsAreNeverWrittenAndChangeNothingElse) {
  const std::vector<std::vector<TRect>> exclusions = {
      {{20, 15, 21, 16}},
      {{12, 8, 22, 16}, {30, -5, 50, 4}},
      {{0, 0, 40, 1}, {0, 0, 1, 30}, {5, 5, 8, 25}},
  };
  std::mt19937 random(3);
  for (const std::vector<TRect>& rects : exclusions) {
    for (int round = 0; round < 60; ++round) {
      TCanvas plain(40, 30);
      TCanvas clipped(40, 30);
      testsupport::Fill(plain, clGreen);
      testsupport::Fill(clipped, clGreen);
      clipped.SetExcludedRects(rects);
      // In-image marks of all kinds, then some reaching outside.
      std::vector<TMark> marks = RandomMarks(random, 40, 0, 30, true);
      const std::vector<TMark> far = RandomMarks(random, 10, -20, 60, true);
      marks.insert(marks.end(), far.begin(), far.end());
      for (const TMark& mark : marks) {
        Draw(plain, mark);
        Draw(clipped, mark);
      }
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          bool excluded = false;
          for (const TRect& rect : rects) excluded = excluded || rect.Contains(x, y);
          ASSERT_EQ(clipped.Pixel(x, y), excluded ? clGreen : plain.Pixel(x, y))
              << "round " << round << " at " << x << "," << y;
        }
    }
  }
}

TEST(CanvasProperty, FarOffCoordinatesClipExactly) {
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  TCanvas canvas(40, 30);
  canvas.MoveTo(-2'000'000'000, 5);
  canvas.LineTo(2'000'000'000, 7);  // 4e9 steps, 2 down: the middle ones on row 6
  canvas.MoveTo(Min, Min);
  canvas.LineTo(Max, Max);  // the main diagonal
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      EXPECT_EQ(canvas.Pixel(x, y), y == 6 || x == y ? clBlack : clWhite) << x << "," << y;

  testsupport::Fill(canvas, clBlack);
  canvas.Pen.Color = clRed;
  canvas.Ellipse(-2'000'000'000, 10, 2'000'000'000, 20);  // flat: outline rows 10 and 19
  for (int y = 0; y < 30; ++y)
    EXPECT_EQ(canvas.Pixel(20, y), y == 10 || y == 19 ? clRed
                                   : y > 10 && y < 19 ? clWhite
                                                      : clBlack)
        << y;
  canvas.Ellipse(Min, Min, Max, Max);  // the image lies deep inside
  EXPECT_EQ(testsupport::CountNot(canvas, clWhite), 0);
}

// Every pen on lines, ellipses and rectangles between extreme coordinates;
// each is cut to the image before it is stepped, so the whole set is quick.
TEST(CanvasProperty, ExtremeCoordinatesFinishQuickly) {
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::int32_t> values = {Min, -2'000'000'000, -1, 0, 17, 2'000'000'000, Max};
  TCanvas canvas(40, 30);
  canvas.SetExcludedRects({{10, 10, 20, 20}});
  const auto start = std::chrono::steady_clock::now();
  for (const TPen pen : {TPen{clRed, 1, psSolid}, TPen{clRed, 2, psSolid},
                         TPen{clRed, 1, psDashDot}, TPen{clRed, 2, psDashDot}}) {
    canvas.Pen = pen;
    for (const std::int32_t x1 : values)
      for (const std::int32_t y1 : values)
        for (const std::int32_t x2 : values)
          for (const std::int32_t y2 : values) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
            canvas.Ellipse(x1, y1, x2, y2);
            canvas.Rectangle(x1, y1, x2, y2);
          }
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(5));
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) ASSERT_EQ(canvas.Pixel(x, y), clWhite);
  EXPECT_GT(testsupport::CountNot(canvas, clWhite), 0);
}

}  // namespace
}  // namespace platform
