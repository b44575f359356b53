// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Brisel as a user meets it: the real binary on a private X server, driven
// with xdotool, checked on the screen's pixels.

#include <array>

#include "tests/e2e/session_test_base.h"

// Named, not anonymous: the test files are compiled together in one unit.
namespace e2e::brisel_tests {

// Client coordinates. A Brisel chain reaches at most 15 x 16 = 240 pixels
// from its target, so the dragged target's old place and the spot of the
// refused eleventh target lie farther than that from every target: nothing
// green may show there.
constexpr TSpot Source{120, 300};
constexpr TSpot DragFrom{300, 470};
constexpr TSpot DragTo{640, 470};
constexpr std::array<TSpot, 2> OtherTargets{{{600, 80}, {450, 180}}};
constexpr int FillerRowY = 40;  // the targets that take the remaining slots
constexpr TSpot EleventhTarget{60, 540};
constexpr TSpot BlockedClick{60, 60};

constexpr int MenNeu = 0, MenHalt = 1, MenWeiter = 2, MenInfo = 3;

class BriselEndToEnd : public SessionTest {
 protected:
  BriselEndToEnd() : SessionTest(BQ_BRISEL_PATH, "Brisel") {}

  TSpot GratingCentre() const { return {ClientWidth() - ClientWidth() / 20, ClientHeight() / 3}; }

  void ExpectWindowAndFirstTicks() {
    EXPECT_EQ(Session().WindowBox(), (TBox{224, 196, OuterWidth, OuterHeight}));
    EXPECT_EQ(Session().MenuItems().size(), 4u);
    EXPECT_EQ(ReadText(Session().Server().Grab(Session().MenuBar())),
              "Neu starten Anhalten Weiter Info");
    const TSpot centre = GratingCentre();
    const TPollResult grating =
        Session().WaitForClient([centre](const TScreenImage& c) { return ShowsAxis(c, centre); });
    ASSERT_TRUE(grating.Met) << "no axis at y = " << centre.Y;
    // Fifteen dots 5 pixels apart, 6 x 6 pixels each, centred on x = centre.X.
    EXPECT_EQ(GratingAboveAxis(grating.Last, centre),
              (TBox{centre.X - 3, centre.Y - 38, 6, 38 - 1}));
    const TBox all{0, 0, grating.Last.Width(), grating.Last.Height()};
    EXPECT_EQ(grating.Last.Count(all, Red) + grating.Last.Count(all, Green), 0);
  }

  void SetSourceAndTargets() {
    Session().ClickClient(Source.X, Source.Y, TButton::Left);
    Session().ClickClient(DragFrom.X, DragFrom.Y, TButton::Right);
    for (TSpot target : OtherTargets) Session().ClickClient(target.X, target.Y, TButton::Right);
    const TPollResult drawn = Session().WaitForClient([](const TScreenImage& c) {
      bool all = ShowsSource(c, Source) && ShowsTarget(c, DragFrom);
      for (TSpot target : OtherTargets) all = all && ShowsTarget(c, target);
      return all;
    });
    EXPECT_TRUE(drawn.Met) << "source " << ShowsSource(drawn.Last, Source) << ", first target "
                           << ShowsTarget(drawn.Last, DragFrom);
  }

  void DragTarget() {
    Session().DragClient(DragFrom.X, DragFrom.Y, DragTo.X, DragTo.Y);
    const TPollResult moved =
        Session().WaitForClient([](const TScreenImage& c) { return ShowsTarget(c, DragTo); });
    EXPECT_TRUE(moved.Met) << "no target at the end of the drag";
    EXPECT_EQ(CountNear(moved.Last, DragFrom, 5, Green), 0) << "green left at the old place";
    EXPECT_TRUE(ShowsSource(moved.Last, Source));
  }

  // Opening the drop-down of "Anhalten" stops the timer, also when it is
  // left with Escape; "Weiter" starts it again.
  void StopAndResume() {
    const size_t windows = Session().Server().MappedWindows().size();
    Session().ClickMenuItem(MenHalt);
    ASSERT_TRUE(WaitForWindowCount(windows + 1)) << "the drop-down did not open";
    Session().User().Key("Escape");
    ASSERT_TRUE(WaitForWindowCount(windows)) << "Escape left the drop-down open";
    EXPECT_TRUE(BecomesStill()) << "the animation goes on after Anhalten";
    EXPECT_TRUE(ShowsSource(Session().GrabClient(), Source)) << "stopping erased the scene";

    Session().ClickMenuItem(MenWeiter);
    const TPollResult back =
        Session().WaitForClient([](const TScreenImage& c) { return ShowsSource(c, Source); });
    EXPECT_TRUE(back.Met);
    EXPECT_GT(ChangesOverHalfASecond(), 0) << "Weiter did not resume the animation";
  }

  bool WaitForWindowCount(size_t count) {
    return WaitFor([&] { return Session().Server().MappedWindows().size() == count; });
  }

  void EleventhTargetOpensMessageBox();
  void QuitFromMenu();
};

void BriselEndToEnd::EleventhTargetOpensMessageBox() {
  for (int i = 0; i < 10 - 1 - static_cast<int>(OtherTargets.size()); ++i)
    Session().ClickClient(80 + 90 * i, FillerRowY, TButton::Right);
  // The press opens the box, whose modal loop swallows the release.
  Session().ClickClient(EleventhTarget.X, EleventhTarget.Y, TButton::Right, false);
  // The box is titled with the application title, taken from the file name.
  const auto box = Session().Server().WaitForWindow("brisel", milliseconds(5000));
  ASSERT_TRUE(box) << "no message box";
  const auto boxPlace = Session().Server().Geometry(*box);
  ASSERT_TRUE(boxPlace);
  // Read as a user reads it: the box's picture through OCR.
  std::string text;
  EXPECT_TRUE(WaitFor([&] {
    text = ReadText(Session().Server().Grab(*boxPlace));  // once the box has been painted
    return text.find("nicht mehr als 10 Zielpunkte!") != std::string::npos;
  })) << "read: \""
      << text << "\" (tesseract and its English data must be installed)";

  const TBox client = Session().Client();
  const auto outsideBox = [&](int x, int y) {
    return boxPlace->Contains(client.X + x, client.Y + y);
  };
  EXPECT_GT(ChangesOverHalfASecond(outsideBox), 0) << "the animation stopped behind the box";

  // Behind the box the window takes no mouse or menu input.
  // Ticks go on behind the box: a few after the clicks would have shown
  // what the clicks did.
  const size_t ticksBefore = EventCount("tick");
  Session().ClickClient(BlockedClick.X, BlockedClick.Y, TButton::Left, false);
  Session().ClickMenuItem(MenInfo, false);
  ASSERT_TRUE(AwaitEventCount("tick", ticksBefore + 4)) << "no ticks behind the box";
  const TScreenImage blocked = Session().GrabClient();
  EXPECT_TRUE(ShowsSource(blocked, Source)) << "a click behind the box moved the source";
  EXPECT_EQ(blocked.Count(InsideOutline(blocked), Yellow), 0) << "Info worked behind the box";

  ASSERT_TRUE(WaitFor([&] { return Session().Server().FocusedWindow() == box; }))
      << "the box did not get the keyboard focus";
  Session().User().Key("Return");
  EXPECT_TRUE(WaitFor([&] { return !Session().Server().FindWindow("brisel"); }))
      << "Return did not close the box";
  const TPollResult after = Session().WaitForClient(
      [](const TScreenImage& c) { return ShowsSource(c, Source) && ShowsTarget(c, DragTo); });
  EXPECT_TRUE(after.Met) << "the scene was reset";
  EXPECT_EQ(CountNear(after.Last, EleventhTarget, 3, Green), 0) << "an eleventh target was added";
}

void BriselEndToEnd::QuitFromMenu() {
  const TWindowId main = Session().Window();
  Session().ClickMenuItem(MenHalt);
  ASSERT_TRUE(WaitForWindowCount(2)) << "the drop-down did not open";
  std::optional<TBox> dropDown;
  for (TWindowId window : Session().Server().MappedWindows())
    if (window != main) dropDown = Session().Server().Geometry(window);
  ASSERT_TRUE(dropDown);
  // "Aufhoeren" is the drop-down's only item.
  std::string item;
  EXPECT_TRUE(WaitFor([&] {
    return (item = ReadText(Session().Server().Grab(*dropDown))) == "Aufhoeren";
  })) << "read: \""
      << item << "\"";
  Session().User().ClickAt(dropDown->X + dropDown->Width / 2, dropDown->Y + dropDown->Height / 2,
                           TButton::Left);
  EXPECT_EQ(Session().Program().WaitForExit(milliseconds(5000)), 0);
}

TEST_F(BriselEndToEnd, UserSetsScenePausesResumesAndQuits) {
  ASSERT_NO_FATAL_FAILURE(ExpectWindowAndFirstTicks());
  ASSERT_NO_FATAL_FAILURE(SetSourceAndTargets());
  ASSERT_NO_FATAL_FAILURE(DragTarget());
  ASSERT_NO_FATAL_FAILURE(SaveScreenshotIfAsked("brisel.png"));
  ASSERT_NO_FATAL_FAILURE(StopAndResume());
  ASSERT_NO_FATAL_FAILURE(ExpectPanelShownThenHiddenByClick(MenInfo));
  ASSERT_NO_FATAL_FAILURE(EleventhTargetOpensMessageBox());
  ASSERT_NO_FATAL_FAILURE(ExpectSceneResetByMenu(MenNeu, GratingCentre()));
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
}

}  // namespace e2e::brisel_tests
