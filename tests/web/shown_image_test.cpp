// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's picture kept up to date from the dirty rectangles: a page that
// puts only the rectangles each update names must see exactly the whole
// canvas scaled afresh, at every zoom, through ticks, drags and new sizes.
#include "platform/web/shown_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/animation.h"
#include "core/mouse.h"
#include "tests/support/ten_target_scene.h"
#include "tests/web/page_copy.h"

namespace {

using platform::TRect;
using platform::web::TShownImage;
using testsupport::ScaledAfresh;
using testsupport::TPageCopy;

// Quarnet with ten targets spread out; every tick, and every few ticks a
// target dragged across the others, is followed by one update of the image.
class ShownImage : public testing::TestWithParam<int> {
 protected:
  ShownImage() : scene_(testsupport::TenTargetScene(core::QuarnetProgram)) {}

  void TickAndShow(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      core::Tick(scene_, canvas_);
      Show();
    }
  }
  void DragTarget(core::TPoint from, core::TPoint to) {
    core::THover hover;
    core::MouseMove(scene_, canvas_, hover, from.X, from.Y);
    core::MouseDown(scene_, canvas_, hover, core::TButton::Left, from.X, from.Y);
    core::MouseMove(scene_, canvas_, hover, to.X, to.Y);
    core::MouseUp(scene_, canvas_, to.X, to.Y);
    Show();
  }
  void Show() { page_.Put(image_, image_.Update(canvas_, canvas_.TakeDirtyRects())); }
  void ExpectPageShowsCanvas(const char* when) {
    const std::vector<std::uint8_t> expected = ScaledAfresh(canvas_, image_.Zoom());
    ASSERT_EQ(page_.Pixels().size(), expected.size()) << when;
    // memcmp first: this file is built without optimization and the
    // pictures are large (runs under qemu and node too).
    if (std::memcmp(page_.Pixels().data(), expected.data(), expected.size()) == 0) return;
    const auto [shown, wanted] =
        std::mismatch(page_.Pixels().begin(), page_.Pixels().end(), expected.begin());
    const auto at = static_cast<std::int32_t>((shown - page_.Pixels().begin()) / 4);
    EXPECT_TRUE(shown == page_.Pixels().end())
        << when << ": first wrong pixel " << at % image_.Width() << "," << at / image_.Width();
  }

  core::TScene scene_;
  platform::TCanvas canvas_{testsupport::TenTargetWidth, testsupport::TenTargetHeight};
  TShownImage image_;
  TPageCopy page_;
};

TEST_P(ShownImage, PageThatPutsOnlyTheNamedRectanglesShowsTheWholeCanvasScaled) {
  image_.SetZoom(GetParam());
  TickAndShow(1);
  ExpectPageShowsCanvas("first update: all of it");
  for (int round = 0; round < 4; ++round) {
    TickAndShow(12);
    ExpectPageShowsCanvas("after ticks");
    const core::TPoint from = scene_.ZeigerTable[1 + round].Position;
    DragTarget(from, {from.X + 37 * (round + 1), from.Y + 23});
    ExpectPageShowsCanvas("after a drag");
  }
}

// A page that clears its <canvas> to white first, and again for a new zoom,
// is handed only the drawing: nothing while the canvas is blank. The image's
// memory is not cleared when made, so a pixel put but never written shows
// here.
TEST_P(ShownImage, PageClearedToWhiteIsHandedOnlyTheDrawing) {
  const auto clear = [&](int quarters) {
    image_.SetZoom(quarters);
    image_.ClearedToWhite();
    page_.ClearToWhite(platform::ShownLength(canvas_.Width(), quarters),
                       platform::ShownLength(canvas_.Height(), quarters));
  };
  clear(GetParam());
  EXPECT_TRUE(image_.Update(canvas_, canvas_.TakeDirtyRects()).empty()) << "a blank canvas";
  TickAndShow(1);
  ExpectPageShowsCanvas("first tick");
  TickAndShow(5);
  const core::TPoint from = scene_.ZeigerTable[2].Position;
  DragTarget(from, {from.X + 50, from.Y + 30});
  ExpectPageShowsCanvas("after ticks and a drag");

  const int other = GetParam() == 4 ? 7 : 4;
  clear(other);
  const std::vector<TRect> named = image_.Update(canvas_, canvas_.TakeDirtyRects());
  page_.Put(image_, named);
  ExpectPageShowsCanvas("a new zoom");
  std::int64_t area = 0;
  for (const TRect& rect : named) area += platform::AreaOf(rect);
  EXPECT_LT(area, std::int64_t{image_.Width()} * image_.Height() / 2)
      << "the drawing, not the paper";
}

// What the image held before a clear is not put again: a pixel shown red
// and drawn white again just before the clear is white on the page, though
// a put joins the parts on either side of it.
TEST_F(ShownImage, AClearForgetsWhatTheImageHeldBefore) {
  const auto dot = [&](std::int32_t x, std::int32_t y, platform::TColor colour) {
    canvas_.Pen.Color = colour;
    canvas_.MoveTo(x, y);
    canvas_.LineTo(x + 1, y);
  };
  const auto clear = [&] {
    image_.ClearedToWhite();
    page_.ClearToWhite(platform::ShownLength(canvas_.Width(), 6),
                       platform::ShownLength(canvas_.Height(), 6));
  };
  image_.SetZoom(6);
  clear();
  dot(150, 110, platform::clRed);
  Show();
  dot(150, 110, platform::clWhite);
  clear();
  dot(100, 100, platform::clBlack);  // in other bands, too far apart to be scaled as one
  dot(200, 120, platform::clBlack);
  const std::vector<TRect> named = image_.Update(canvas_, canvas_.TakeDirtyRects());
  ASSERT_EQ(named.size(), 1u) << "put as one";
  page_.Put(image_, named);
  ExpectPageShowsCanvas("after the clear");
}

INSTANTIATE_TEST_SUITE_P(Zooms, ShownImage, testing::Values(4, 6, 8, 11, 15),
                         [](const auto& info) { return "Quarters" + std::to_string(info.param); });

TEST_F(ShownImage, NamesOnlyWhatChangedAndAllOfItAfterANewZoomOrSize) {
  image_.SetZoom(6);
  TickAndShow(3);
  // Drawing the same pixels again (as a tick does with the grating) is
  // dirty but changes nothing shown.
  for (int pass = 0; pass < 2; ++pass) {
    canvas_.MoveTo(10, 400);
    canvas_.LineTo(300, 420);
    EXPECT_EQ(image_.Update(canvas_, canvas_.TakeDirtyRects()).empty(), pass == 1) << pass;
  }

  // One changed pixel: its shown pixels and the mixed rim around them, no more.
  canvas_.Pen.Color = platform::clRed;
  canvas_.MoveTo(5, 5);
  canvas_.LineTo(6, 5);
  const std::vector<TRect> one = image_.Update(canvas_, canvas_.TakeDirtyRects());
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], (TRect{7, 7, 9, 9}));  // 1.5x: canvas pixel 5 covers shown [7.5, 9)

  // Two changed pixels, scaled apart: put in one call where the rectangle
  // between them is small, in two where it would be most of the picture.
  for (const auto& [far, expected] :
       {std::pair{false, std::vector<TRect>{{7, 7, 152, 47}}},
        std::pair{true, std::vector<TRect>{{7, 7, 9, 9}, {1200, 793, 1202, 795}}}}) {
    canvas_.Pen.Color = far ? platform::clGreen : platform::clBlack;  // new to both pixels
    canvas_.MoveTo(5, 5);
    canvas_.LineTo(6, 5);
    canvas_.MoveTo(far ? 800 : 100, far ? 529 : 30);
    canvas_.LineTo(far ? 801 : 101, far ? 529 : 30);
    EXPECT_EQ(image_.Update(canvas_, canvas_.TakeDirtyRects()), expected) << far;
  }

  struct TStep {
    const char* What;
    int Quarters;
    std::int32_t Width, Height;
  };
  for (const TStep step : {TStep{"new zoom", 15, 811, 536}, TStep{"new size", 15, 700, 500}}) {
    image_.SetZoom(step.Quarters);
    canvas_.Resize(step.Width, step.Height);
    const std::vector<TRect> all = image_.Update(canvas_, {});
    const std::int32_t width = platform::ShownLength(step.Width, step.Quarters);
    const std::int32_t height = platform::ShownLength(step.Height, step.Quarters);
    ASSERT_EQ(all.size(), 1u) << step.What;
    EXPECT_EQ(all[0], (TRect{0, 0, width, height})) << step.What;
    EXPECT_EQ(image_.Width(), width);
    EXPECT_EQ(image_.Height(), height);
    page_.Put(image_, all);
    ExpectPageShowsCanvas(step.What);
  }
}

}  // namespace
