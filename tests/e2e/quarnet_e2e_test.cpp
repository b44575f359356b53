// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Quarnet as a user meets it: the real binary on a private X server, driven
// with xdotool, checked on the screen's pixels.

#include "tests/e2e/session_test_base.h"

// Named, not anonymous: the test files are compiled together in one unit.
namespace e2e::quarnet_tests {

// Client coordinates. The chains at these places curl up within some 60
// pixels of their targets, so nothing green reaches the dragged target's
// old place once it has left.
constexpr TSpot Source{200, 150};
constexpr TSpot DragFrom{450, 300};
constexpr TSpot DragTo{620, 470};

constexpr int MenNeu = 0, MenInfo = 1;

class QuarnetEndToEnd : public SessionTest {
 protected:
  QuarnetEndToEnd() : SessionTest(BQ_QUARNET_PATH, "Quarnet") {}

  TSpot LatticeCentre() const { return {ClientWidth() - ClientWidth() / 20, ClientHeight() / 2}; }

  void ExpectWindowAndFirstTicks() {
    EXPECT_EQ(Session().WindowBox(), (TBox{269, 205, OuterWidth, OuterHeight}));
    EXPECT_EQ(Session().MenuItems().size(), 2u);
    EXPECT_EQ(ReadText(Session().Server().Grab(Session().MenuBar())), "Neu starten Info");
    const TSpot centre = LatticeCentre();
    const TPollResult lattice =
        Session().WaitForClient([centre](const TScreenImage& c) { return ShowsAxis(c, centre); });
    ASSERT_TRUE(lattice.Met) << "no axis at y = " << centre.Y;
    // 15 x 15 dots 8 pixels apart, 6 x 6 pixels each: the outermost reach
    // 7 x 8 + 3 pixels out; the right columns lie beyond the drawing area,
    // whose last column the clearing rectangle's edge takes.
    const auto dots = GratingAboveAxis(lattice.Last, centre);
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->X, centre.X - 59);
    EXPECT_EQ(dots->Y, centre.Y - 59);
    EXPECT_EQ(dots->Right(), ClientWidth() - 1);
    const TBox all{0, 0, lattice.Last.Width(), lattice.Last.Height()};
    EXPECT_EQ(lattice.Last.Count(all, Red) + lattice.Last.Count(all, Green), 0);
  }

  // A new source brings a target mirrored at the lattice centre's row.
  void SetSourceWithMirrorTarget() {
    const TSpot mirror{Source.X, 2 * LatticeCentre().Y - Source.Y};
    Session().ClickClient(Source.X, Source.Y, TButton::Left);
    const TPollResult drawn = Session().WaitForClient([mirror](const TScreenImage& c) {
      return ShowsSource(c, Source) && ShowsTarget(c, mirror);
    });
    EXPECT_TRUE(drawn.Met) << "source " << ShowsSource(drawn.Last, Source) << ", mirror target at "
                           << mirror.X << "," << mirror.Y << " " << ShowsTarget(drawn.Last, mirror);
  }

  void AddAndDragTarget() {
    Session().ClickClient(DragFrom.X, DragFrom.Y, TButton::Right);
    const TPollResult added =
        Session().WaitForClient([](const TScreenImage& c) { return ShowsTarget(c, DragFrom); });
    EXPECT_TRUE(added.Met) << "no target where the right button was pressed";

    Session().DragClient(DragFrom.X, DragFrom.Y, DragTo.X, DragTo.Y);
    const TPollResult moved =
        Session().WaitForClient([](const TScreenImage& c) { return ShowsTarget(c, DragTo); });
    EXPECT_TRUE(moved.Met) << "no target at the end of the drag";
    EXPECT_EQ(CountNear(moved.Last, DragFrom, 5, Green), 0) << "green left at the old place";
    EXPECT_GT(ChangesOverHalfASecond(), 0) << "the animation does not run";
  }
};

TEST_F(QuarnetEndToEnd, UserSetsSourceWithMirrorDragsTargetAndReadsInfo) {
  ASSERT_NO_FATAL_FAILURE(ExpectWindowAndFirstTicks());
  ASSERT_NO_FATAL_FAILURE(SetSourceWithMirrorTarget());
  ASSERT_NO_FATAL_FAILURE(AddAndDragTarget());
  ASSERT_NO_FATAL_FAILURE(SaveScreenshotIfAsked("quarnet.png"));
  ASSERT_NO_FATAL_FAILURE(ExpectPanelShownThenHiddenByClick(MenInfo));
  ASSERT_NO_FATAL_FAILURE(ExpectSceneResetByMenu(MenNeu, LatticeCentre()));
}

}  // namespace e2e::quarnet_tests
