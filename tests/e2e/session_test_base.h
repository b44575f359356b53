// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/program_session.h"
#include "tests/e2e/scene_checks.h"

namespace e2e {

// Saves the screen beside the test binary at the first failing check of a
// test, while the program still shows what made it fail.
class TFailureGrabber : public ::testing::EmptyTestEventListener {
 public:
  TFailureGrabber(const TXServer& server, std::string fileName)
      : server_(server), path_(std::string(BQ_E2E_ARTEFACT_DIR) + "/" + std::move(fileName)) {}

  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed() || saved_) return;
    saved_ = true;
    try {
      server_.GrabScreen().SavePng(path_);
    } catch (const std::exception&) {  // the server is gone: nothing to see
    }
  }

 private:
  const TXServer& server_;
  std::string path_;
  bool saved_ = false;
};

// Starts one program on its own X server for a test.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest(std::string path, std::string title, TSessionOptions options = {})
      : path_(std::move(path)), title_(std::move(title)), options_(options) {}

  void SetUp() override {
    session_ = std::make_unique<TProgramSession>(path_, title_, options_);
    grabber_ = new TFailureGrabber(session_->Server(), title_ + "-failure.png");
    ::testing::UnitTest::GetInstance()->listeners().Append(grabber_);  // owned by the list
  }

  void TearDown() override {
    if (grabber_) delete ::testing::UnitTest::GetInstance()->listeners().Release(grabber_);
    grabber_ = nullptr;
    session_.reset();
  }

  // The window as a picture for the README, when BQ_E2E_SCREENSHOT_DIR
  // names a folder.
  void SaveScreenshotIfAsked(const std::string& fileName) {
    if (const char* folder = std::getenv("BQ_E2E_SCREENSHOT_DIR")) {
      ASSERT_TRUE(session_->GrabWindow().SavePng(std::string(folder) + "/" + fileName));
    }
  }

  TProgramSession& Session() { return *session_; }
  int ClientWidth() const { return session_->Client().Width; }
  int ClientHeight() const { return session_->Client().Height; }

  static void Pause(int ms) { std::this_thread::sleep_for(milliseconds(ms)); }

  // How many events of that name the program's log holds so far, and a wait
  // until it holds that many (five seconds at most).
  size_t EventCount(const std::string& name) const {
    const auto events = session_->Log().Events();
    return static_cast<size_t>(std::count(events.begin(), events.end(), name));
  }
  bool AwaitEventCount(const std::string& name, size_t count) const {
    return session_->Log().WaitUntil(
        [&](const std::vector<std::string>& events) {
          return static_cast<size_t>(std::count(events.begin(), events.end(), name)) >= count;
        },
        milliseconds(5000));
  }

  // Polls the condition every 20 ms for up to five seconds.
  static bool WaitFor(const std::function<bool()>& condition) {
    return PollUntil(condition, milliseconds(5000));
  }

  // A tick draws every 100 ms and turns the source's pointer by a degree:
  // two looks half a second apart show whether the animation runs.
  int ChangesOverHalfASecond(const std::function<bool(int, int)>& skip = {}) {
    const TScreenImage before = session_->GrabClient();
    Pause(500);
    const TScreenImage after = session_->GrabClient();
    return before.CountDifferences(after, {0, 0, before.Width(), before.Height()}, skip);
  }

  // True once two looks half a second apart are the same: a stopped
  // animation, after any repaint still under way has come through.
  bool BecomesStill() {
    return WaitFor([this] { return ChangesOverHalfASecond() == 0; });
  }

  void ExpectPanelShownThenHiddenByClick(int infoItem) {
    Session().ClickMenuItem(infoItem);
    std::string why;
    const TPollResult shown =
        Session().WaitForClient([&why](const TScreenImage& c) { return ShowsPanel(c, &why); });
    EXPECT_TRUE(shown.Met) << why;
    const TBox panel = ScaledPanelBox();
    const auto outsidePanel = [&panel](int x, int y) { return panel.Contains(x, y); };
    EXPECT_GT(ChangesOverHalfASecond(outsidePanel), 0) << "the animation stopped behind the panel";

    Session().ClickClient(panel.X + panel.Width / 2, panel.Y + panel.Height / 2, TButton::Left);
    const TPollResult hidden = Session().WaitForClient([](const TScreenImage& c) {
      return c.Count({0, 0, c.Width(), c.Height()}, Yellow) == 0;
    });
    EXPECT_TRUE(hidden.Met) << "a click on the panel left it shown";
  }

  // "Neu starten": no source, no target, the grating drawn again.
  void ExpectSceneResetByMenu(int item, TSpot gratingCentre) {
    Session().ClickMenuItem(item);
    const TPollResult reset = Session().WaitForClient([gratingCentre](const TScreenImage& c) {
      return c.Count(InsideOutline(c), Red) + c.Count(InsideOutline(c), Green) == 0 &&
             ShowsAxis(c, gratingCentre);
    });
    EXPECT_TRUE(reset.Met) << "Neu starten left the scene or drew no grating";
  }

 private:
  std::string path_;
  std::string title_;
  TSessionOptions options_;
  std::unique_ptr<TProgramSession> session_;
  TFailureGrabber* grabber_ = nullptr;
};

}  // namespace e2e
