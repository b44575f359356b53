// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/leg_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/plane_trig.h"

namespace {

using core::TPoint;

// One drawing with its elements. The elements must leave the same remainders modulo Stride, as 19
// and 27 both leave 3 modulo 8. The pixels read are multiples of Stride, so their offsets from
// every element then fall on one lattice and a single table can serve all elements.
struct TTableCase {
  const char* Name;
  std::vector<TPoint> Elements;  // alike modulo the stride
  std::int32_t Width, Height, Stride;
};

// Elements above, inside and below the drawing, so that rows are worked
// out, mirrored, or (all offsets negative) worked out downwards.
const TTableCase TableCases[] = {
    {"every pixel, elements inside", {{30, 20}, {30, 25}, {30, 30}}, 60, 50, 1},
    {"every pixel, elements below", {{-3, 70}, {4, 90}}, 40, 30, 1},
    {"lattice at 8, offset", {{19, 13}, {27, 13}, {19, 21}, {27, 21}}, 70, 45, 8},
    {"lattice at 8, above", {{-5, -11}, {3, -3}}, 50, 41, 8},
    {"lattice at 8, below", {{2, 100}, {10, 108}}, 33, 20, 8},
};

// Stricter than ==, which takes 0.0 and -0.0 as equal.
bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every entry a pixel reads is the pointer of its own offset, bit for bit,
// however its row was made.
TEST(LegTable, EveryPixelReadsThePointerOfItsOffset) {
  const double inverseWavelength = 1.0 / 7.5;
  for (const TTableCase& c : TableCases) {
    core::TLegTable table;
    // Planning comes before filling: the loop below makes the rows one call at a time, and entries
    // are read only once IsFilled reports true.
    ASSERT_TRUE(table.Plan(c.Elements, c.Width, c.Height, inverseWavelength, 1 << 20, c.Stride));
    const std::int64_t entries = std::int64_t{table.Width()} * table.Height();
    EXPECT_EQ(core::TLegTable::EntriesFor(c.Elements, c.Width, c.Height, c.Stride), entries);
    while (!table.IsFilled()) table.FillNextRow();
    for (const TPoint& e : c.Elements)
      for (std::int32_t y = 0; y < c.Height; y += c.Stride)
        for (std::int32_t x = 0; x < c.Width; x += c.Stride) {
          const std::size_t i = table.IndexOf(e, x, y);
          ASSERT_LT(i, static_cast<std::size_t>(entries)) << c.Name;
          // For element (30, 20) and pixel (33, 24) the offset is (3, 4), the distance 5 and the
          // phasor that of 5 / 7.5 = 0.667 turns. Another formula, such as std::hypot, could round
          // differently and break the bitwise comparison.
          const double u = x - e.X, v = y - e.Y;
          const core::TUnitPhasor p =
              core::UnitPhasorOfTurns(std::sqrt(u * u + v * v) * inverseWavelength);
          ASSERT_TRUE(SameBits(table.Re()[i], p.Re) && SameBits(table.Im()[i], p.Im))
              << c.Name << ": element " << e.X << ", " << e.Y << ", pixel " << x << ", " << y;
          // Neighbouring lattice pixels of a row lie in adjacent entries, so a reader may step the
          // index by one instead of asking again. The last column has no right neighbour to
          // compare.
          if (x + c.Stride < c.Width) {
            ASSERT_EQ(table.IndexOf(e, x + c.Stride, y), i + 1);
          }
        }
  }
}

TEST(LegTable, RefusesATableAboveItsLimit) {
  const std::vector<TPoint> far = {{0, 0},
                                   {std::numeric_limits<std::int32_t>::max(), 0},
                                   {0, std::numeric_limits<std::int32_t>::min()}};
  // The offsets span about 2^31 columns by 2^31 rows. That product, near 2^62, would still fit in
  // 64 bits, so the maximum is an answer above any limit and not the count itself.
  EXPECT_EQ(core::TLegTable::EntriesFor(far, 800, 600, 1),
            std::numeric_limits<std::int64_t>::max());
  core::TLegTable table;
  EXPECT_FALSE(table.Plan(far, 800, 600, 0.1, std::int64_t{1} << 22));
  EXPECT_FALSE(table.Plan({{10, 10}}, 100, 100, 0.1, 9999));  // needs 100 x 100
  // A limit equal to the need is enough. The offsets run from -10 to 89 in both directions.
  EXPECT_TRUE(table.Plan({{10, 10}}, 100, 100, 0.1, 10000));
  EXPECT_FALSE(table.Plan({}, 100, 100, 0.1, 10000));
  // The refused plan without elements also drops the dimensions of the plan that succeeded just
  // before it.
  EXPECT_EQ(table.Width(), 0);
}

}  // namespace
