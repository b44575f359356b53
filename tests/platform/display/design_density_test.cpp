// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/design_density.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Checks that ScaleForDensity multiplies a design value by dpi/120 and rounds to nearest with ties
// away from zero: 622 at 96 dpi is 497.6, hence 498, while -15 at 100 dpi is -12.5, hence -13.
TEST(DesignDensity, DesignValuesScaleByDpiOver120RoundedHalfAway) {
  struct Case {
    std::int32_t value;
    int dpi;
    std::int32_t scaled;
  };
  for (const Case& c : {Case{177, 120, 177}, Case{622, 96, 498}, Case{346, 96, 277},
                        Case{-15, 96, -12}, Case{-14, 144, -17}, Case{15, 100, 13},
                        Case{-15, 100, -13}, Case{0, 96, 0}, Case{622, 192, 995}})
    EXPECT_EQ(ScaleForDensity(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi << " dpi";
}

}  // namespace
}  // namespace platform
