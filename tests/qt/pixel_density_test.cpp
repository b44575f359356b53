/*
 * Checks the arithmetic between design values, logical coordinates, canvas pixels and device
 * pixels. A grid is built from the device pixel ratio, and the point and rectangle conversions
 * then take that grid, once for a whole ratio and once for a fractional one.
 */
#include "platform/qt/pixel_density.h"

#include <gtest/gtest.h>

namespace qt_test {
namespace {

using platform::TRect;
using platform::qt::PixelGridFor;

TEST(PixelDensity, DesignValuesScaleByDpiOver120RoundedHalfAway) {
  struct Case {
    std::int32_t value;
    int dpi;
    std::int32_t scaled;
  };
  // 622 at 96 dpi is 497.6 and gives 498; the ties 12.5 and -12.5 give 13 and -13, so negative
  // values mirror positive ones.
  for (const Case& c : {Case{177, 120, 177}, Case{622, 96, 498}, Case{346, 96, 277},
                        Case{-15, 96, -12}, Case{-14, 144, -17}, Case{15, 100, 13},
                        Case{-15, 100, -13}, Case{0, 96, 0}, Case{622, 192, 995}})
    EXPECT_EQ(platform::qt::ScaleForDensity(c.value, c.dpi), c.scaled)
        << c.value << " at " << c.dpi << " dpi";
}

TEST(PixelDensity, CanvasPixelsAreWholeMultiplesOfDevicePixels) {
  struct Case {
    double ratio;
    int whole;
    double canvasPerLogical;
  };
  // 2.5 splits into 2 device pixels per canvas pixel and 2.5 / 2 = 1.25 canvas pixels per logical
  // one; 0.75 does not go below 1 in either.
  for (const Case& c : {Case{1.0, 1, 1.0}, Case{2.0, 2, 1.0}, Case{1.5, 1, 1.5}, Case{2.5, 2, 1.25},
                        Case{0.75, 1, 1.0}}) {
    const platform::qt::TPixelGrid grid = PixelGridFor(c.ratio);
    EXPECT_EQ(grid.WholeScale, c.whole) << c.ratio;
    EXPECT_DOUBLE_EQ(grid.CanvasPerLogical, c.canvasPerLogical) << c.ratio;
  }
}

TEST(PixelDensity, RectanglesCoverWithoutSpillingIntoTheNextPixel) {
  const auto identity = PixelGridFor(2.0);
  EXPECT_EQ(platform::qt::CanvasRectCovering(3, 4, 10, 20, identity), (TRect{3, 4, 10, 20}));
  EXPECT_EQ(platform::qt::CanvasPixelAt(-0.5, identity), -1);  // left of the area, during a drag

  const auto fractional = PixelGridFor(1.1);  // 1.1 is not exact in binary
  EXPECT_EQ(platform::qt::CanvasRectCovering(0, 0, 10, 10, fractional), (TRect{0, 0, 11, 11}));
  EXPECT_EQ(platform::qt::LogicalRectCovering(TRect{0, 0, 11, 11}, fractional),
            (TRect{0, 0, 10, 10}));
  // The near edge 1 / 1.1 = 0.91 goes down to 0, the far edge 12 / 1.1 = 10.9 up to 11.
  EXPECT_EQ(platform::qt::LogicalRectCovering(TRect{1, 1, 12, 12}, fractional),
            (TRect{0, 0, 11, 11}));
}

}  // namespace
}  // namespace qt_test
