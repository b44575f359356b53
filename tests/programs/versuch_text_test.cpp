// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/versuch_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/scene.h"

namespace {

// Halves go away from zero, so 0.5 with no decimals gives "1" where printf would usually round to
// even and give "0". Rounding can carry into the integer part (0.99996 becomes 1,0000), a negative
// value that rounds to zero loses its sign, and NaN or 1e300 give an empty text.
TEST(DecimalComma, RoundsAndWritesADecimalComma) {
  const struct {
    double Value;
    int Decimals;
    const char* Text;
  } cases[] = {{0.12345, 4, "0,1235"}, {0.99996, 4, "1,0000"}, {1234.5678, 3, "1234,568"},
               {-0.0, 3, "0,000"},     {0.0, 4, "0,0000"},     {-2.5, 1, "-2,5"},
               {7.0, 0, "7"},          {0.00049, 3, "0,000"},  {-0.0004, 3, "0,000"},
               {0.5, 0, "1"},          {0.05, 1, "0,1"},       {std::nan(""), 2, ""},
               {1e300, 2, ""}};
  for (const auto& c : cases) EXPECT_EQ(programs::DecimalComma(c.Value, c.Decimals), c.Text);
}

TEST(ScreenCurveText, OneLinePerRowWithTheOrderWhereItIsLabelled) {
  const std::vector<double> curve{0.0, 0.25, 0.0312345};
  // The mark gives row 1 the order -2. The other rows still end in a tab, so the column count
  // stays at three.
  const std::vector<core::TOrderMark> marks{{1, -2}};
  EXPECT_EQ(programs::ScreenCurveText(curve, marks),
            "y\tIntensität\tOrdnung\n"
            "0\t0,0000\t\n"
            "1\t0,2500\t-2\n"
            "2\t0,0312\t\n");
}

TEST(ChainTableText, ColumnsPerProgramAndTheShareLast) {
  core::TChainTable column;
  // Brisel's table prints the first number of a row as the element, Quarnet's below prints the
  // second and third as line and column.
  column.Rows = {{1, 0, 0, 412.25, 90}, {2, 0, 0, 413.0004, 0}};
  column.Share = 0.5;
  EXPECT_EQ(programs::ChainTableText(core::BriselProgram, column),
            "Element\tWeg (Wellenlängen)\tPhase (Grad)\n"
            "1\t412,250\t90\n"
            "2\t413,000\t0\n"
            "Anteil\t0,5000\n");
  core::TChainTable lattice;
  lattice.Rows = {{0, 1, 1, 99.6667, 240}, {0, 2, 1, 100.5, 180}};
  lattice.Share = 0.012345;
  EXPECT_EQ(programs::ChainTableText(core::QuarnetProgram, lattice),
            "Zeile\tSpalte\tWeg (Wellenlängen)\tPhase (Grad)\n"
            "1\t1\t99,667\t240\n"
            "2\t1\t100,500\t180\n"
            "Anteil\t0,0123\n");
}

}  // namespace
