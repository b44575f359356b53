// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/marks.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace core {
namespace {

using platform::clBlack;
using platform::clGreen;
using platform::clRed;
using platform::clWhite;
using platform::psDashDot;
using platform::psSolid;

// Compares with white instead of looking for the drawn colours, so a stray pixel of any other
// colour counts as a remainder too.
bool AllWhite(const TCanvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != clWhite) return false;
  return true;
}

TEST(Marks, CrossCoversSixPlusSixPixels) {
  // With show false the cross is drawn in white whatever colour is passed, and it covers the same
  // pixels.
  for (const bool show : {true, false}) {
    TCanvas canvas(200, 200);
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(90, 100);  // black background under the cross area
    canvas.LineTo(110, 100);
    canvas.MoveTo(100, 90);
    canvas.LineTo(100, 110);
    DrawCross(canvas, {100, 100}, clRed, show);
    const platform::TColor expected = show ? clRed : clWhite;
    // The arms run from 97 to 102. They share the centre pixel, so the twelve checks touch eleven
    // different pixels.
    for (int d = -3; d <= 2; ++d) {
      EXPECT_EQ(canvas.Pixel(100 + d, 100), expected) << "row " << d;
      EXPECT_EQ(canvas.Pixel(100, 100 + d), expected) << "column " << d;
    }
    // These three pixels lie just beyond the arms and still show the black background line, which
    // proves that the cross did not reach them.
    EXPECT_EQ(canvas.Pixel(103, 100), clBlack) << "the arms leave out their end pixel";
    EXPECT_EQ(canvas.Pixel(100, 103), clBlack);
    EXPECT_EQ(canvas.Pixel(96, 100), clBlack);
    // A diagonal neighbour of the centre: a pen wider than one pixel could spill onto it.
    EXPECT_EQ(canvas.Pixel(101, 101), clWhite);
  }
}

TEST(Marks, DotStaysInsideItsBoxAndWipesItsInside) {
  TCanvas canvas(200, 200);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(90, 100);
  canvas.LineTo(110, 100);
  DrawDot(canvas, {100, 100}, clGreen);
  for (int y = 90; y < 110; ++y) {
    for (int x = 90; x < 110; ++x) {
      // The box has the same extent as the arms of the cross, three pixels before the centre and
      // two after it. Outside it the black line in row 100 must survive, and all other pixels must
      // still be white.
      const bool inBox = x >= 97 && x <= 102 && y >= 97 && y <= 102;
      const platform::TColor pixel = canvas.Pixel(x, y);
      if (!inBox) {
        EXPECT_EQ(pixel, y == 100 ? clBlack : clWhite) << x << "," << y;
      } else {
        EXPECT_NE(pixel, clBlack) << "the old line is wiped inside the box " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(canvas.Pixel(100, 100), clWhite) << "the inside is filled with the white brush";
  EXPECT_EQ(canvas.Pixel(100, 97), clGreen) << "the outline is in the colour";
}

TEST(Marks, SegmentEndsAndAdvancesTheCurrentPoint) {
  struct Case {
    std::int32_t Length, Angle;
    TPoint End;
  };
  // Angles are in degrees and turn counterclockwise on the screen, so 90 lowers Y. For length 16
  // at 45 degrees both components are 11.31, giving the whole-pixel step (11, -11) and the end
  // (111, 89). Length 50 gives 35.36 and so (135, 65). Full turns in either direction change
  // nothing.
  const Case cases[] = {{50, 0, {150, 100}},   {50, 90, {100, 50}},   {50, 180, {50, 100}},
                        {50, 270, {100, 150}}, {50, 360, {150, 100}}, {50, -360, {150, 100}},
                        {16, 45, {111, 89}},   {50, 45, {135, 65}}};
  for (const Case& c : cases) {
    TCanvas canvas(200, 200);
    TPoint current{100, 100};
    DrawSegment(canvas, current, c.Length, c.Angle, clRed);
    EXPECT_EQ(current, c.End) << c.Length << "@" << c.Angle;
    EXPECT_EQ(canvas.Pixel(100, 100), clRed) << "the start pixel is set";
    // In a chain this pixel is the start of the next segment, which then sets it.
    EXPECT_EQ(canvas.Pixel(c.End.X, c.End.Y), clWhite) << "the end pixel is left out";
  }
}

// Each call continues from the whole-pixel point the previous one left. The two ends can agree
// only if a segment's step depends on its length and angle alone, not on where it starts or on a
// remainder carried along.
TEST(Marks, ChainEndDoesNotDependOnOrder) {
  TCanvas canvas(400, 400);
  const std::int32_t angles[] = {3, 170, 95, 271, 44, 359};
  TPoint forward{200, 200}, backward{200, 200};
  for (const auto a : angles) DrawSegment(canvas, forward, 16, a, clGreen);
  for (int i = 5; i >= 0; --i) DrawSegment(canvas, backward, 16, angles[i], clGreen);
  EXPECT_EQ(forward, backward);
}

// DrawChainSegments must give the same picture, end point and final pen as one DrawSegment call
// per phase. It adds its offset, here 77, to each phase, which the single calls do by hand.
TEST(Marks, ChainSegmentsDrawWhatSingleSegmentsDraw) {
  std::mt19937 random(42);
  // The range includes negative angles and more than a thousand full turns, so the reduction to
  // one turn is compared as well.
  std::uniform_int_distribution<std::int32_t> phase(-5000, 500000);
  for (const std::int32_t length : {6, 16, 50, 9}) {
    std::vector<std::int32_t> phases(40);
    for (auto& p : phases) p = phase(random);
    TCanvas one(300, 300), chain(300, 300);
    TPoint a{150, 150}, b{150, 150};
    for (const auto p : phases) DrawSegment(one, a, length, p + 77, clGreen);
    DrawChainSegments(chain, b, length, phases, 77, clGreen);
    EXPECT_EQ(a, b) << length;
    // Comparing whole canvases also catches pixels that only the chain sets, which equal end
    // points would not reveal.
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 300; ++x) ASSERT_EQ(one.Pixel(x, y), chain.Pixel(x, y)) << length;
    EXPECT_EQ(chain.Pen.Color, clGreen);
    EXPECT_EQ(chain.Pen.Width, 1);
  }
}

// Pen state each routine leaves behind, starting from a pen that every
// routine could find: colour black, width 2, dash-dot.
TEST(Marks, PenStateLeftBehind) {
  // Color and Width are the values expected in the pen after Draw has run. The next mark inherits
  // them, so a routine that began to change or restore the pen would alter what is drawn after it.
  struct Case {
    std::string Name;
    std::function<void(TCanvas&)> Draw;
    platform::TColor Color;
    std::int32_t Width;
  };
  // The cross and the dot change only the colour and keep the width they find, while segments and
  // resultants leave width 1.
  const Case cases[] = {
      {"cross shown",
       [](TCanvas& c) {
         DrawCross(c, {50, 50}, clRed, true);
       },
       clRed, 2},
      {"cross erased",
       [](TCanvas& c) {
         DrawCross(c, {50, 50}, clRed, false);
       },
       clWhite, 2},
      {"dot",
       [](TCanvas& c) {
         DrawDot(c, {50, 50}, clGreen);
       },
       clGreen, 2},
      {"segment",
       [](TCanvas& c) {
         TPoint p{50, 50};
         DrawSegment(c, p, 16, 10, clRed);
       },
       clRed, 1},
      {"resultant 1",
       [](TCanvas& c) {
         // Selector 1 draws a line two pixels wide, yet the pen is back at width 1 afterwards.
         DrawResultant(c, {1, 2}, {40, 30}, clGreen, 1);
       },
       clGreen, 1},
      {"resultant 0",
       [](TCanvas& c) {
         DrawResultant(c, {1, 2}, {40, 30}, clRed, 0);
       },
       clRed, 1},
  };
  for (const Case& c : cases) {
    TCanvas canvas(100, 100);
    // Width 2 and dash-dot differ from what the routines themselves set, so a value that was kept
    // can be told from one that was written.
    canvas.Pen = {clBlack, 2, psDashDot};
    c.Draw(canvas);
    EXPECT_EQ(canvas.Pen.Color, c.Color) << c.Name;
    EXPECT_EQ(canvas.Pen.Width, c.Width) << c.Name;
    EXPECT_EQ(canvas.Pen.Style, psDashDot) << c.Name << ": no mark touches the style";
  }
}

TEST(Marks, ResultantSelectorOneIsTwoPixelsWide) {
  TCanvas thin(100, 100), thick(100, 100);
  DrawResultant(thin, {10, 50}, {90, 50}, clGreen, 0);
  DrawResultant(thick, {10, 50}, {90, 50}, clGreen, 1);
  int thinCount = 0, thickCount = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      thinCount += thin.Pixel(x, y) == clGreen;
      thickCount += thick.Pixel(x, y) == clGreen;
    }
  // The line covers x from 10 to 89, because the end pixel is left out.
  EXPECT_EQ(thinCount, 80);
  // Two rows of 80 pixels are the least; the bound leaves room for extra pixels at the ends of a
  // wide line.
  EXPECT_GE(thickCount, 160);
}

// Any mark drawn in colour and then drawn again in white on a white canvas
// leaves only white: the basis of erasing by redrawing.
TEST(Marks, RedrawingInWhiteErasesEveryMark) {
  std::mt19937 random(20261215);
  // The canvas spans 0 to 119, so many marks are cut at an edge or lie wholly outside. Clipping
  // must treat both passes alike.
  std::uniform_int_distribution<int> coordinate(-40, 160);
  std::uniform_int_distribution<int> angle(-100000, 100000);
  const std::int32_t lengths[] = {6, 16, 50, 1, 23};
  for (int round = 0; round < 3000; ++round) {
    TCanvas canvas(120, 120);
    // Style, length and selector repeat after 3, 5 and 2 rounds. These periods share no factor, so
    // every 30 rounds run through all combinations, 100 times in total.
    canvas.Pen.Style = round % 3 == 0 ? psDashDot : psSolid;
    const TPoint p{coordinate(random), coordinate(random)};
    const TPoint q{coordinate(random), coordinate(random)};
    const std::int32_t length = lengths[round % 5];
    const std::int32_t a = angle(random);
    const std::uint8_t selector = round % 2;
    auto drawAll = [&](platform::TColor colour) {
      DrawCross(canvas, p, colour, true);
      DrawDot(canvas, q, colour);
      // DrawSegment advances the point it is given. Working on a copy keeps p unchanged, so the
      // white pass starts where the red one did.
      TPoint current = p;
      DrawSegment(canvas, current, length, a, colour);
      DrawResultant(canvas, current, q, colour, selector);
    };
    const platform::TPenStyle style = canvas.Pen.Style;
    drawAll(clRed);
    // Both passes must start with the same style, or the dashes of the white lines could miss
    // pixels of the red ones.
    canvas.Pen.Style = style;
    drawAll(clWhite);
    ASSERT_TRUE(AllWhite(canvas)) << "round " << round;
  }
}

}  // namespace
}  // namespace core
