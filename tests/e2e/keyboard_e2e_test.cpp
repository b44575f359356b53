// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both programs worked with the keyboard alone: the real binaries on a
// private X server, real key events through xdotool, the screen's pixels
// checked as the mouse tests check them.

#include <string>

#include "tests/e2e/session_test_base.h"

// Named, not anonymous: the test files are compiled together in one unit.
namespace e2e::keyboard_tests {

struct TProgram {
  const char* Path;
  const char* Title;
  int TargetsWithSource;  // Quarnet's source brings its mirrored target
};

const TProgram Brisel{BQ_BRISEL_PATH, "Brisel", 0};
const TProgram Quarnet{BQ_QUARNET_PATH, "Quarnet", 1};

class KeyboardEndToEnd : public SessionTest, public ::testing::WithParamInterface<TProgram> {
 protected:
  KeyboardEndToEnd() : SessionTest(GetParam().Path, GetParam().Title) {}

  void Keys(const std::string& keys, int times = 1) {
    for (int i = 0; i < times; ++i) Session().PressKey(keys);
  }
  // The keyboard cursor starts in the middle of the drawing area.
  TSpot Middle() const { return {ClientWidth() / 2, ClientHeight() / 2}; }

  void ExpectTarget(TSpot at, bool shown) {
    const TPollResult seen =
        Session().WaitForClient([&](const TScreenImage& c) { return ShowsTarget(c, at) == shown; });
    EXPECT_TRUE(seen.Met) << "target at " << at.X << "," << at.Y << (shown ? " missing" : " left");
  }

  void SetSourceAndThreeTargets(TSpot source, const TSpot (&targets)[3]) {
    Keys("shift+Left", 20);
    Keys("shift+Down", 8);
    Keys("space");
    const TPollResult drawn =
        Session().WaitForClient([&](const TScreenImage& c) { return ShowsSource(c, source); });
    EXPECT_TRUE(drawn.Met) << "no source where Space was pressed";
    Keys("shift+Right", 6);
    Keys("shift+F10");
    Keys("shift+Down", 5);
    Keys("Menu");
    Keys("shift+Right");
    Keys("shift+F10");
    for (const TSpot& target : targets) ExpectTarget(target, true);
  }

  void OpenAndCloseInfoByKeys() {
    // F10 puts "Neu starten" under the keyboard; Left wraps round to "Info",
    // the last item, without passing "Anhalten", whose drop-down would open.
    const size_t focusesBefore = EventCount("control-focus");
    Session().User().Key("F10");
    Session().User().Key("Left");
    Keys("Return");
    std::string why;
    const TPollResult shown =
        Session().WaitForClient([&why](const TScreenImage& c) { return ShowsPanel(c, &why); });
    ASSERT_TRUE(shown.Met) << why;
    // The panel takes the focus once the menu has handed it back.
    ASSERT_TRUE(AwaitEventCount("control-focus", focusesBefore + 1))
        << "the shown panel did not take the keyboard focus";
    Keys("Return");
    const TPollResult hidden = Session().WaitForClient([](const TScreenImage& c) {
      return c.Count({0, 0, c.Width(), c.Height()}, Yellow) == 0;
    });
    EXPECT_TRUE(hidden.Met) << "Return on the panel left it shown";
  }
};

TEST_P(KeyboardEndToEnd, SourceTargetsCarryDeletePauseAndInfo) {
  const TSpot middle = Middle();
  const TSpot source{middle.X - 200, middle.Y + 80};
  const TSpot targets[3] = {
      {source.X + 60, source.Y}, {source.X + 60, source.Y + 50}, {source.X + 70, source.Y + 50}};
  ASSERT_NO_FATAL_FAILURE(SetSourceAndThreeTargets(source, targets));

  // The first of them carried ten pixels up, put down, then deleted.
  Keys(std::to_string(GetParam().TargetsWithSource + 1));
  Keys("space");
  Keys("shift+Up");
  Keys("Return");
  const TSpot carried{targets[0].X, targets[0].Y - 10};
  ExpectTarget(carried, true);
  Keys("shift+F10");
  ExpectTarget(carried, false);
  ExpectTarget(targets[1], true);

  Keys("p");
  EXPECT_TRUE(BecomesStill()) << "P did not stop the animation";
  Keys("Pause");
  EXPECT_GT(ChangesOverHalfASecond(), 0) << "Pause did not resume the animation";
  ASSERT_NO_FATAL_FAILURE(OpenAndCloseInfoByKeys());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, KeyboardEndToEnd, ::testing::Values(Brisel, Quarnet),
                         [](const auto& info) { return std::string(info.param.Title); });

class BriselKeyboardEndToEnd : public SessionTest {
 protected:
  BriselKeyboardEndToEnd() : SessionTest(BQ_BRISEL_PATH, "Brisel") {}
};

// Ten targets by keyboard, the eleventh's box closed with Return.
TEST_F(BriselKeyboardEndToEnd, EleventhTargetBoxClosesWithReturn) {
  for (int i = 0; i < 10; ++i) {
    Session().PressKey("shift+Right");
    Session().PressKey("shift+F10");
  }
  Session().PressKey("shift+Right");
  Session().PressKey("shift+F10");  // handled once the box is closed
  const auto box = Session().Server().WaitForWindow("brisel", milliseconds(5000));
  ASSERT_TRUE(box) << "no message box";
  ASSERT_TRUE(WaitFor([&] { return Session().Server().FocusedWindow() == box; }))
      << "the box did not get the keyboard focus";
  Session().User().Key("Return");
  EXPECT_TRUE(WaitFor([&] { return !Session().Server().FindWindow("brisel"); }))
      << "Return did not close the box";
  const TSpot last{ClientWidth() / 2 + 100, ClientHeight() / 2};
  const TPollResult after =
      Session().WaitForClient([&](const TScreenImage& c) { return ShowsTarget(c, last); });
  EXPECT_TRUE(after.Met) << "the tenth target is gone";
}

}  // namespace e2e::keyboard_tests
