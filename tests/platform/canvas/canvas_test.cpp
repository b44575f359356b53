// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Exact pixels of the canvas's lines, ellipses and rectangles on small images.

#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/canvas_pictures.h"

namespace platform {
namespace {

using testsupport::Fill;
using testsupport::Picture;
using Points = std::set<std::pair<int, int>>;

// Collects the position of every pixel that is not white. A pixel of the wrong colour is reported
// but still collected, so the caller's comparison of shapes stays complete.
Points NonWhite(const TCanvas& canvas, TColor expected) {
  Points points;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != clWhite) {
        EXPECT_EQ(canvas.Pixel(x, y), expected) << "at " << x << "," << y;
        points.insert({x, y});
      }
  return points;
}

struct LineCase {
  int Dx, Dy;
  Points Expected;  // relative to the start point
};

// Width 1 from (10, 10): start pixel set, end pixel left out, i * m / n rounded
// with halves away from the start.
TEST(CanvasLine, SetsStartLeavesOutEndInEveryDirection) {
  // For {5, 2} the minor offsets are i * 2 / 5 = 0, 0.4, 0.8, 1.2 and 1.6, which round to 0, 0, 1,
  // 1 and 2. Step 5 would be the end pixel and is not set.
  const std::vector<LineCase> cases = {
      {4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {-4, 0, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}}},
      {0, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {0, -4, {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
      {3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {-3, 3, {{0, 0}, {-1, 1}, {-2, 2}}},
      {3, -3, {{0, 0}, {1, -1}, {2, -2}}},
      {-3, -3, {{0, 0}, {-1, -1}, {-2, -2}}},
      {5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {-5, -2, {{0, 0}, {-1, 0}, {-2, -1}, {-3, -1}, {-4, -2}}},
      {2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
      {4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},  // i / 2 = 0.5 and 1.5 round up
      {1, 0, {{0, 0}}},
      {0, 0, {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "d = " << c.Dx << "," << c.Dy);
    TCanvas canvas(20, 20);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(10, 10);
    canvas.LineTo(10 + c.Dx, 10 + c.Dy);
    Points expected;
    for (const auto& [x, y] : c.Expected) expected.insert({10 + x, 10 + y});
    EXPECT_EQ(NonWhite(canvas, clRed), expected);
    // The pen rests on the end point although that pixel was not set; a following LineTo starts
    // there and sets it, so a chain has no hole at its joints.
    EXPECT_EQ(canvas.PenPos(), (TPoint{10 + c.Dx, 10 + c.Dy}));
  }
}

// A width 2 line normally sets step n too, so with n = 0 one might expect a mark at the start.
// Both widths must write nothing and leave the dirty area empty.
TEST(CanvasLine, MoveToAndZeroLengthLinesDrawNothing) {
  for (const std::int32_t width : {1, 2}) {
    TCanvas canvas(10, 10);
    canvas.Pen.Width = width;
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_EQ(testsupport::CountNot(canvas, clWhite), 0);
    EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty());
  }
}

// Expected holds one character per pixel and a newline after each row: '.' is white, '#' black and
// 'R' red.
struct PictureCase {
  const char* Name;
  std::function<void(TCanvas&)> Draw;
  std::string Expected;
};

// Each case gets a canvas of its own, so no pen, position or dash count carries over from the case
// before. On a black background, pixels painted white become visible as '.', which a white canvas
// would hide.
void CheckPictures(const std::vector<PictureCase>& cases, int width, int height,
                   bool blackBackground = false) {
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCanvas canvas(width, height);
    if (blackBackground) Fill(canvas, clBlack);
    c.Draw(canvas);
    EXPECT_EQ(Picture(canvas), c.Expected);
  }
}

// Width 2: steps 0 .. n (end pixel included), each doubled below (x-major) or
// to the right (y-major).
TEST(CanvasLine, WidthTwoDoublesEveryStepIncludingTheEnd) {
  // The inner lambda copies the coordinates, because it is stored in a PictureCase and runs after
  // this call has returned.
  auto line = [](int x0, int y0, int x1, int y1) {
    return [=](TCanvas& canvas) {
      canvas.Pen = TPen{clRed, 2, psSolid};
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
    };
  };
  // In the x-major case n = 5 and the offsets i * 2 / 5 round to 0, 0, 1, 1, 2, 2. Columns 2-3
  // therefore fill rows 2 and 3, columns 4-5 rows 3 and 4, columns 6-7 rows 4 and 5. In the
  // y-major case i / 4 reaches 0.5 at i = 2, so the line moves one column right from row 4 on.
  CheckPictures({{"x-major", line(2, 2, 7, 4),
                  "........\n"
                  "........\n"
                  "..RR....\n"
                  "..RRRR..\n"
                  "....RRRR\n"
                  "......RR\n"
                  "........\n"},
                 {"y-major", line(2, 2, 3, 6),
                  "........\n"
                  "........\n"
                  "..RR....\n"
                  "..RR....\n"
                  "...RR...\n"
                  "...RR...\n"
                  "...RR...\n"},
                 {"leftwards", line(5, 1, 1, 1),
                  "........\n"
                  ".RRRRR..\n"
                  ".RRRRR..\n"
                  "........\n"
                  "........\n"
                  "........\n"
                  "........\n"}},
                8, 7);
}

// Pattern 9 on, 3 off, 3 on, 3 off; gaps painted white over the black row.
TEST(CanvasLine, DashDotPaintsGapsWhiteAndCountsFromMoveTo) {
  auto dashed = [](std::int32_t width, std::vector<std::pair<int, int>> path) {
    return [=](TCanvas& canvas) {
      canvas.Pen = TPen{clRed, width, psDashDot};
      canvas.MoveTo(path[0].first, path[0].second);
      for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i].second < 0)
          canvas.MoveTo(path[i].first, 1);  // a negative y marks a MoveTo
        else
          canvas.LineTo(path[i].first, path[i].second);
    };
  };
  // One period is 9 + 3 + 3 + 3 = 18 steps, so 40 pixels hold two periods and the first four steps
  // of a third.
  const std::string pattern = "RRRRRRRRR...RRR...RRRRRRRRR...RRR...RRRR";
  const std::string black = std::string(40, '#');
  // After "MoveTo restarts" the 7 pixels of the first piece meet 9 fresh ones from column 7,
  // giving a run of 16. The leftward line counts from column 39, so its row is the pattern
  // mirrored. The width 2 line has steps 0 to 12, and step 12 is the first of the second dash.
  CheckPictures(
      {{"one line", dashed(1, {{0, 1}, {40, 1}}), black + "\n" + pattern + "\n" + black + "\n"},
       {"chain keeps counting", dashed(1, {{0, 1}, {7, 1}, {40, 1}}),
        black + "\n" + pattern + "\n" + black + "\n"},
       {"MoveTo restarts", dashed(1, {{0, 1}, {7, 1}, {7, -1}, {40, 1}}),
        black + "\n" + "RRRRRRRRRRRRRRRR...RRR...RRRRRRRRR...RRR" + "\n" + black + "\n"},
       {"leftwards", dashed(1, {{39, 1}, {-1, 1}}),
        black + "\n" + std::string(pattern.rbegin(), pattern.rend()) + "\n" + black + "\n"},
       {"width 2 ends on step n", dashed(2, {{0, 0}, {12, 0}}),
        "RRRRRRRRR...R" + black.substr(13) + "\n" + "RRRRRRRRR...R" + black.substr(13) + "\n" +
            black + "\n"}},
      40, 3, true);
}

TEST(CanvasEllipse, DotMaskWipesWhatLayInside) {
  TCanvas canvas(20, 20);
  canvas.MoveTo(0, 10);
  canvas.LineTo(20, 10);
  canvas.MoveTo(10, 0);
  canvas.LineTo(10, 20);
  canvas.Pen.Color = clRed;
  // The right and bottom edges are exclusive, so the box covers columns and rows 7 to 12. The
  // black cross inside it must turn white, while its arms outside stay.
  canvas.Ellipse(7, 7, 13, 13);  // the dot around (10, 10)
  EXPECT_EQ(Picture(canvas, 5, 5, 10, 10),
            ".....#....\n"
            ".....#....\n"
            "...RRRR...\n"
            "..R....R..\n"
            "..R....R..\n"
            "##R....R##\n"
            "..R....R..\n"
            "...RRRR...\n"
            ".....#....\n"
            ".....#....\n");
}

// Ellipse(1, 1, 1 + w, 1 + h) on black: shape pixels whose centre is in the
// inscribed ellipse, outline where a 4-neighbour is outside, box corners kept.
TEST(CanvasEllipse, BoxSizesGiveExactMasks) {
  // The pen width is a parameter only so that one case can show that it does not thicken the
  // outline.
  auto ellipse = [](int w, int h, std::int32_t penWidth = 1) {
    return [=](TCanvas& canvas) {
      canvas.Pen = TPen{clRed, penWidth, psSolid};
      canvas.Ellipse(1, 1, 1 + w, 1 + h);
    };
  };
  // For 9x5 the half axes are 4.5 and 2.5. The centres of the top row lie 2 above the middle,
  // which leaves 4.5 * sqrt(1 - 0.64) = 2.7 to either side, hence five pixels. In 2x5 every pixel
  // has an outside neighbour to its left or right, so no white interior remains.
  CheckPictures({{"9x5", ellipse(9, 5),
                  "###########\n"
                  "###RRRRR###\n"
                  "#RR.....RR#\n"
                  "#R.......R#\n"
                  "#RR.....RR#\n"
                  "###RRRRR###\n"
                  "###########\n"},
                 {"3x3, pen width 2 still one pixel", ellipse(3, 3, 2),
                  "###########\n"
                  "#RRR#######\n"
                  "#R.R#######\n"
                  "#RRR#######\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"},
                 {"2x5", ellipse(2, 5),
                  "###########\n"
                  "#RR########\n"
                  "#RR########\n"
                  "#RR########\n"
                  "#RR########\n"
                  "#RR########\n"
                  "###########\n"},
                 {"1x1", ellipse(1, 1),
                  "###########\n"
                  "#R#########\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"},
                 {"empty and inverted boxes draw nothing",
                  [](TCanvas& canvas) {
                    // A box of zero width and a box whose corners are swapped both count as empty;
                    // the corners are not put in order first.
                    canvas.Pen.Color = clRed;
                    canvas.Ellipse(3, 1, 3, 5);
                    canvas.Ellipse(5, 5, 2, 2);
                    canvas.Rectangle(3, 1, 3, 5);
                    canvas.Rectangle(5, 5, 2, 2);
                  },
                  "###########\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"
                  "###########\n"}},
                11, 7, true);
}

TEST(CanvasRectangle, OutlineOnePixelInsideWhite) {
  TCanvas canvas(10, 6);
  Fill(canvas, clBlack);
  canvas.Pen = TPen{clRed, 2, psDashDot};  // neither widens nor dashes the outline
  // The exclusive right and bottom edges put the outline on columns 2 and 7 and on rows 1 and 4.
  canvas.Rectangle(2, 1, 8, 5);
  EXPECT_EQ(Picture(canvas),
            "##########\n"
            "##RRRRRR##\n"
            "##R....R##\n"
            "##R....R##\n"
            "##RRRRRR##\n"
            "##########\n");
}

// The clearing box is larger than the image: only its top row and left column
// fall inside.
TEST(CanvasRectangle, OversizeBoxClearsImageLeavingTopAndLeftOutline) {
  TCanvas canvas(20, 10);
  Fill(canvas, clBlack);
  canvas.Pen.Color = clGreen;
  // The right outline would be column 29 and the bottom one row 24, both beyond the 20 x 10 image.
  canvas.Rectangle(0, 0, 30, 25);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(canvas.Pixel(x, y), x == 0 || y == 0 ? clGreen : clWhite) << x << "," << y;
}

TEST(CanvasImage, ResizeKeepsTopLeftAndFillsWhite) {
  TCanvas canvas(10, 10);
  Fill(canvas, clBlack);
  // Shrinking to 5 rows discards the black rows 5 to 9, so growing to 8 must bring back white rows
  // and not the old content.
  canvas.Resize(15, 5);
  canvas.Resize(15, 8);
  EXPECT_EQ(Picture(canvas),
            "##########.....\n"
            "##########.....\n"
            "##########.....\n"
            "##########.....\n"
            "##########.....\n"
            "...............\n"
            "...............\n"
            "...............\n");
  // Reading outside the image gives white instead of failing.
  EXPECT_EQ(canvas.Pixel(-1, 0), clWhite);
  EXPECT_EQ(canvas.Pixel(0, 8), clWhite);
}

TEST(CanvasImage, EmptySizesDrawNothingAndNeverCrash) {
  for (const auto& [w, h] :
       std::vector<std::pair<int, int>>{{0, 0}, {-5, 10}, {10, -5}, {-1, -1}}) {
    // A negative size counts as 0 in that direction, and one empty direction is enough to leave no
    // pixels.
    TCanvas canvas(w, h);
    EXPECT_EQ(canvas.Width(), std::max(w, 0));
    EXPECT_EQ(canvas.Height(), std::max(h, 0));
    canvas.MoveTo(-3, -3);
    canvas.LineTo(12, 12);
    canvas.Pen.Width = 2;
    canvas.LineTo(0, 0);
    canvas.Ellipse(-1, -1, 5, 5);
    canvas.Rectangle(0, 0, 20, 20);
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty());
    // Growing from nothing gives a plain white image: none of the marks made while it was empty
    // may appear.
    canvas.Resize(3, 2);
    EXPECT_EQ(Picture(canvas), "...\n...\n");
  }
}

// Expected has exclusive right and bottom edges; {} stands for an area in which nothing was
// written.
struct DirtyCase {
  const char* Name;
  std::function<void(TCanvas&)> Draw;
  TRect Expected;
};

TEST(CanvasImage, DirtyRectIsBoundingBoxOfWrittenPixels) {
  auto line = [](int x0, int y0, int x1, int y1) {
    return [=](TCanvas& canvas) {
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
    };
  };
  // The diagonal from (8, 8) to (4, 4) sets 8 down to 5, so its box is {5, 5, 9, 9}: the omitted
  // end pixel is now at the top left.
  const std::vector<DirtyCase> cases = {
      {"nothing", [](TCanvas&) {}, {}},
      {"line, end pixel left out", line(2, 3, 8, 3), {2, 3, 8, 4}},
      {"line leaving the top", line(2, 3, 2, -10), {2, 0, 3, 4}},
      {"diagonal upwards", line(8, 8, 4, 4), {5, 5, 9, 9}},
      {"two lines",
       [&](TCanvas& c) {
         // These cases hold line by reference, so they must run before this test function returns.
         line(2, 3, 8, 3)(c);
         line(10, 12, 10, 15)(c);
       },
       {2, 3, 11, 15}},
      {"width 2 sets the end and the row below",
       [&](TCanvas& c) {
         // Steps 0 to 6 reach column 8 and row 5, and the doubling adds row 6, hence the exclusive
         // edges 9 and 7.
         c.Pen.Width = 2;
         line(2, 3, 8, 5)(c);
       },
       {2, 3, 9, 7}},
      {"width 2 cut at the left edge",
       [&](TCanvas& c) {
         c.Pen.Width = 2;
         line(-3, 3, 8, 3)(c);
       },
       {0, 3, 9, 5}},
      {"dash-dot gaps are written too",
       [&](TCanvas& c) {
         // Columns 2 to 10 are red and 11 to 13 a gap. The gap is white on white, yet it counts as
         // written and stretches the box to 14.
         c.Pen.Style = psDashDot;
         line(2, 3, 14, 3)(c);
       },
       {2, 3, 14, 4}},
      {"dot", [](TCanvas& c) { c.Ellipse(7, 7, 13, 13); }, {7, 7, 13, 13}},
      {"dot at the corner", [](TCanvas& c) { c.Ellipse(-2, -2, 4, 4); }, {0, 0, 4, 4}},
      {"clearing box", [](TCanvas& c) { c.Rectangle(0, 0, 30, 25); }, {0, 0, 20, 16}},
      {"all off the image", line(-5, -5, -5, 40), {}},
      {"all inside the excluded area",
       [&](TCanvas& c) {
         // Both marks lie wholly inside the excluded rectangle, so no pixel is written and nothing
         // may become dirty.
         c.SetExcludedRects({{10, 10, 15, 15}});
         line(11, 12, 14, 12)(c);
         c.Ellipse(11, 11, 14, 14);
       },
       {}},
  };
  for (const DirtyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCanvas canvas(20, 16);
    c.Draw(canvas);
    // Taking the rectangle also resets it, which the second call proves by coming back empty.
    EXPECT_EQ(canvas.TakeDirtyRect(), c.Expected);
    EXPECT_TRUE(canvas.TakeDirtyRect().IsEmpty());
  }
}

}  // namespace
}  // namespace platform
