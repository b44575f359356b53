// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Scenes with the real binaries: started with a scene or a page address,
// copied to and pasted from the X clipboard (xclip), edited by mouse and
// opened again in a fresh program; bad input told in the box and on
// standard error while the program goes on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/e2e/session_test_base.h"

// Named, not anonymous: the test files are compiled together in one unit.
namespace e2e::scene_tests {

std::string ReadClipboard(TProgramSession& session) {
  const TRunResult read =
      RunCommand({"xclip", "-selection", "clipboard", "-o"},
                 {"DISPLAY=" + session.Server().DisplayName()}, milliseconds(5000));
  return read.ExitCode == 0 ? read.Output : "(clipboard unreadable)";
}

// xclip stays in the background to hand the text out, until the X server ends.
void WriteClipboard(TProgramSession& session, const std::string& text) {
  RunCommand(
      {"sh", "-c", "printf %s \"$1\" | xclip -selection clipboard -i >/dev/null 2>&1", "sh", text},
      {"DISPLAY=" + session.Server().DisplayName()}, milliseconds(5000));
}

// Source and targets drawn where the scene says, nothing at the places given.
bool ShowsScene(const TScreenImage& c, TSpot source, std::initializer_list<TSpot> targets,
                std::initializer_list<TSpot> empty = {}) {
  if (!ShowsSource(c, source)) return false;
  for (const TSpot target : targets)
    if (!ShowsTarget(c, target)) return false;
  for (const TSpot spot : empty)
    if (CountNear(c, spot, 3, Green) > 0) return false;
  return true;
}

// Polls the program's standard error for the text for up to five seconds.
bool WroteToStandardError(const TProgramSession& session, const std::string& text) {
  return PollUntil([&] { return session.Log().Output().find(text) != std::string::npos; },
                   milliseconds(5000));
}

// Waits until the box has the keyboard focus, then closes it with Return.
// With no window manager to hand it back, the keyboard focus is then put on
// the main window again, as a click on it would.
void CloseBoxWithReturn(TProgramSession& session, TWindowId box, const std::string& title) {
  ASSERT_TRUE(
      PollUntil([&] { return session.Server().FocusedWindow() == box; }, milliseconds(5000)))
      << "the box did not get the keyboard focus";
  session.User().Key("Return");
  PollUntil([&] { return !session.Server().FindWindow(title); }, milliseconds(5000));
  RunCommand({"xdotool", "windowfocus", "--sync", std::to_string(session.Window())},
             {"DISPLAY=" + session.Server().DisplayName()}, milliseconds(5000));
}

std::string Copied(TProgramSession& session) {
  session.PressKey("ctrl+c");
  session.AwaitTicksAfterInputs();
  return ReadClipboard(session);
}

class SceneEndToEnd : public ::testing::Test {
 protected:
  static TSessionOptions WithArguments(std::vector<std::string> arguments) {
    TSessionOptions options;
    options.Arguments = std::move(arguments);
    return options;
  }
};

// A page's address opens on the desktop (the address that the page shows for
// this scene, tests/browser/scene.test.mjs); edited by mouse, copied, and
// opened in a fresh program, the scene is the same.
TEST_F(SceneEndToEnd, BriselOpensAnAddressAndItsEditsOpenAgain) {
  std::string edited;
  {
    TProgramSession session(
        BQ_BRISEL_PATH, "Brisel",
        WithArguments({"http://127.0.0.1:8000/brisel.html#brisel:v1:Q120,283:Z450,100:Z560,420"}));
    EXPECT_TRUE(session
                    .WaitForClient([](const TScreenImage& c) {
                      return ShowsScene(c, {120, 283}, {{450, 100}, {560, 420}});
                    })
                    .Met)
        << "the argument's scene was not drawn";
    EXPECT_EQ(Copied(session), "brisel:v1:Q120,283:Z450,100:Z560,420");

    session.DragClient(450, 100, 300, 400);
    session.ClickClient(560, 420, TButton::Right);  // deleted
    session.ClickClient(600, 200, TButton::Right);
    edited = Copied(session);
    EXPECT_EQ(edited, "brisel:v1:Q120,283:Z300,400:Z600,200");
  }
  TProgramSession fresh(BQ_BRISEL_PATH, "Brisel", WithArguments({edited}));
  EXPECT_TRUE(
      fresh
          .WaitForClient([](const TScreenImage& c) {
            return ShowsScene(c, {120, 283}, {{300, 400}, {600, 200}}, {{450, 100}, {560, 420}});
          })
          .Met);
  EXPECT_EQ(Copied(fresh), edited);
  EXPECT_TRUE(fresh.Program().Running());
}

// Ctrl+V applies the clipboard's scene; a bad one opens the box, writes both
// lines to standard error and leaves the scene. The page pastes the text
// that this test copies at its end (tests/browser/scene.test.mjs).
TEST_F(SceneEndToEnd, QuarnetPastesFromTheClipboardAndRefusesABadText) {
  TProgramSession session(BQ_QUARNET_PATH, "Quarnet");
  WriteClipboard(session, "quarnet:v1:Q250,300:Z380,220:Z500,400");
  session.PressKey("ctrl+v");
  const auto pasted = [](const TScreenImage& c) {
    return ShowsScene(c, {250, 300}, {{380, 220}, {500, 400}}, {{250, 240}});
  };
  EXPECT_TRUE(session.WaitForClient(pasted).Met) << "the pasted scene was not drawn";

  WriteClipboard(session, "quarnet:v1:Q250,300:Z38O,220");
  session.PressKey("ctrl+v");  // answered once the box is closed
  const auto box = session.Server().WaitForWindow("quarnet", milliseconds(5000));
  ASSERT_TRUE(box) << "no message box";
  EXPECT_TRUE(WroteToStandardError(session,
                                   "quarnet: Punkt 2 der Szene ist unlesbar.\n"
                                   "quarnet: point 2 of the scene cannot be read\n"))
      << session.Log().Output();
  ASSERT_NO_FATAL_FAILURE(CloseBoxWithReturn(session, *box, "quarnet"));
  EXPECT_TRUE(session.WaitForClient(pasted).Met) << "a bad text changed the scene";
  EXPECT_EQ(Copied(session), "quarnet:v1:Q250,300:Z380,220:Z500,400");
}

TEST_F(SceneEndToEnd, BriselStartsWithItsEmptySceneAfterABadArgument) {
  TProgramSession session(BQ_BRISEL_PATH, "Brisel", WithArguments({"quarnet:v1:Q120,283"}));
  const auto box = session.Server().WaitForWindow("brisel", milliseconds(5000));
  ASSERT_TRUE(box) << "no message box";
  EXPECT_TRUE(WroteToStandardError(session,
                                   "brisel: Das ist eine Szene für Quarnet, nicht für Brisel.\n"
                                   "brisel: this is a scene for Quarnet, not for Brisel\n"))
      << session.Log().Output();
  ASSERT_NO_FATAL_FAILURE(CloseBoxWithReturn(session, *box, "brisel"));
  const TPollResult empty = session.WaitForClient([](const TScreenImage& c) {
    return c.Count(InsideOutline(c), Red) + c.Count(InsideOutline(c), Green) == 0 &&
           ShowsAxis(c, {c.Width() - c.Width() / 20, c.Height() / 3});
  });
  EXPECT_TRUE(empty.Met) << "not the empty start with its grating";
  EXPECT_EQ(Copied(session), "brisel:v1");
  EXPECT_TRUE(session.Program().Running());
}

}  // namespace e2e::scene_tests
