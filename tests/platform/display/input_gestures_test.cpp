// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Tap, long press and drag from raw touches, with a clock the test moves.

#include "platform/display/input_gestures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Records the mouse actions as text; targets lie at the given canvas pixels.
class TRecorder : public TGestureActions {
 public:
  explicit TRecorder(std::set<std::pair<int, int>> targets = {}) : targets_(std::move(targets)) {}

  void Move(TPoint at) override {
    Log("move", at);
    over_ = targets_.count({at.X, at.Y}) > 0;
  }
  void Press(TMouseButton button, TPoint at) override { Log(Name(button) + " down", at); }
  void Release(TMouseButton button, TPoint at) override { Log(Name(button) + " up", at); }
  bool OverTarget() const override { return over_; }
  void ShowPressHint(bool shown) override {
    if (shown) Log("hint", start ? start->Start().Canvas : TPoint{-1, -1});
    hint = shown;
  }
  const TTouchGestures* start = nullptr;  // whose Start() the hint shows at

  std::vector<std::string> log;
  bool hint = false;

 private:
  static std::string Name(TMouseButton button) {
    return button == TMouseButton::mbLeft ? "left" : "right";
  }
  void Log(const std::string& what, TPoint at) {
    log.push_back(what + " " + std::to_string(at.X) + "," + std::to_string(at.Y));
  }

  std::set<std::pair<int, int>> targets_;
  bool over_ = false;
};

// A touch at logical (x, y) over canvas pixel (2x, 2y): a 2x zoom, so that
// a mix-up of the two shows.
TTouchPoint At(double x, double y) {
  return {x, y, {static_cast<std::int32_t>(x * 2), static_cast<std::int32_t>(y * 2)}};
}

using Log = std::vector<std::string>;

TEST(TouchGestures, TapIsMovePressReleaseAtTheTouchedPixel) {
  TRecorder host;
  TTouchGestures gestures(host);
  host.start = &gestures;
  gestures.Down(At(10, 20), 1000);
  EXPECT_TRUE(host.hint);
  EXPECT_EQ(gestures.Deadline(), 1000 + TTouchGestures::LongPressMs);
  gestures.Move(At(15, 25));  // 7.07 px: within the slop
  gestures.Timer(1499);       // early: still pending
  gestures.Up(At(15, 25));
  EXPECT_EQ(host.log,
            (Log{"move 20,40", "hint 20,40", "move 20,40", "left down 20,40", "left up 20,40"}));
  EXPECT_FALSE(host.hint);
  EXPECT_EQ(gestures.Deadline(), std::nullopt) << "no timer after the tap";
}

TEST(TouchGestures, LongPressIsARightClickOnceAndEndsTheGesture) {
  TRecorder host;
  TTouchGestures gestures(host);
  host.start = &gestures;
  gestures.Down(At(10, 20), -200);  // any clock origin
  gestures.Move(At(18, 20));        // exactly the slop
  gestures.Timer(300);
  EXPECT_FALSE(host.hint);
  EXPECT_EQ(gestures.Deadline(), std::nullopt);
  gestures.Timer(900);  // a late second firing does nothing
  gestures.Move(At(100, 100));
  gestures.Up(At(100, 100));
  EXPECT_EQ(host.log,
            (Log{"move 20,40", "hint 20,40", "move 20,40", "right down 20,40", "right up 20,40"}));
}

TEST(TouchGestures, MovingOffATargetDragsItFromWhereTheTouchBegan) {
  TRecorder host({std::pair{20, 40}});
  TTouchGestures gestures(host);
  host.start = &gestures;
  gestures.Down(At(10, 20), 0);
  gestures.Move(At(10, 28.5));  // past the slop
  EXPECT_FALSE(host.hint);
  EXPECT_EQ(gestures.Deadline(), std::nullopt) << "a drag is no long press";
  gestures.Timer(600);
  gestures.Move(At(30, 40));
  gestures.Up(At(31, 41));
  EXPECT_EQ(host.log, (Log{"move 20,40", "hint 20,40", "move 20,40", "left down 20,40",
                           "move 20,57", "move 60,80", "left up 62,82"}));
}

TEST(TouchGestures, MovingOffAnEmptySpotDoesNothingMore) {
  TRecorder host;
  TTouchGestures gestures(host);
  host.start = &gestures;
  gestures.Down(At(10, 20), 0);
  gestures.Move(At(30, 20));
  gestures.Timer(600);
  gestures.Move(At(40, 20));
  gestures.Up(At(40, 20));
  EXPECT_EQ(host.log, (Log{"move 20,40", "hint 20,40", "move 20,40"}));
  EXPECT_EQ(gestures.Deadline(), std::nullopt);
}

// A second finger or the system's cancel: a pending press is dropped, a
// drag is released where the finger was last.
TEST(TouchGestures, CancelDropsAPendingPressAndReleasesADrag) {
  TRecorder pendingHost;
  TTouchGestures pending(pendingHost);
  pendingHost.start = &pending;
  pending.Down(At(10, 20), 0);
  pending.Cancel();
  pending.Timer(600);
  pending.Up(At(10, 20));
  EXPECT_EQ(pendingHost.log, (Log{"move 20,40", "hint 20,40"}));
  EXPECT_FALSE(pendingHost.hint);

  TRecorder dragHost({std::pair{20, 40}});
  TTouchGestures drag(dragHost);
  dragHost.start = &drag;
  drag.Down(At(10, 20), 0);
  drag.Move(At(30, 20));
  drag.Cancel();
  drag.Move(At(35, 20));
  drag.Up(At(35, 20));
  EXPECT_EQ(dragHost.log, (Log{"move 20,40", "hint 20,40", "move 20,40", "left down 20,40",
                               "move 60,40", "left up 60,40"}));

  // The next touch starts afresh.
  drag.Down(At(5, 5), 1000);
  drag.Up(At(5, 5));
  EXPECT_EQ(dragHost.log.back(), "left up 10,10");
}

}  // namespace
}  // namespace platform
