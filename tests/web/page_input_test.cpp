// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's keys and touches through the module's entry points, on Brisel:
// the browser's key names, the shortcuts, and a tap, a long press and a
// drag with the page's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "brisel/form_brisel.h"
#include "platform/forms/application.h"
#include "platform/web/page_api.h"
#include "tests/support/text_checks.h"
#include "tests/web/brisel_page.h"

namespace {

using platform::Application;
using platform::web::TWebBackend;
using testsupport::Contains;

// The key's names in the text buffer, as the page puts them there.
std::int32_t KeyCode(std::string_view key, std::string_view code) {
  const std::string both = std::string(key) + std::string(code);
  std::memcpy(bq_text_buffer(static_cast<std::int32_t>(both.size())), both.data(), both.size());
  return bq_key_code(static_cast<std::int32_t>(key.size()), static_cast<std::int32_t>(code.size()));
}

std::string Shortcut(std::string_view key, std::int32_t shift) {
  std::memcpy(bq_text_buffer(static_cast<std::int32_t>(key.size())), key.data(), key.size());
  return bq_shortcut(static_cast<std::int32_t>(key.size()), shift);
}

// A touch at canvas pixel (x, y), shown at 1x with the drawing at CSS (0, 0).
enum Kind { DownKind, MoveKind, UpKind, CancelKind, TimerKind, StateKind };
const double* Touch(Kind kind, int x = 0, int y = 0, double now = 0) {
  return bq_touch(kind, x, y, x, y, now);
}
void Down(int x, int y, double now) {
  Touch(DownKind, x, y, now);
}
void Up(int x, int y) {
  Touch(UpKind, x, y);
}
const double* State() {
  return Touch(StateKind);
}

using PageInputApi = testsupport::BriselPage;

TEST_F(PageInputApi, KeysByTheBrowsersNamesAndShortcuts) {
  EXPECT_EQ(KeyCode("ArrowLeft", "ArrowLeft"), platform::VK_LEFT);
  EXPECT_EQ(KeyCode("@", "Digit2"), '2');
  EXPECT_EQ(KeyCode("q", "KeyQ"), 'Q');
  EXPECT_EQ(KeyCode("Tab", "Tab"), -1);
  EXPECT_EQ(bq_key_code(5, 1 << 30), -1) << "lengths beyond the buffer";
  EXPECT_EQ(bq_key_code(-1, -1), -1);
  EXPECT_EQ(Shortcut("c", platform::ssCtrl), "copy-scene");
  EXPECT_EQ(Shortcut("V", platform::ssCtrl), "paste-scene");
  EXPECT_EQ(Shortcut("+", platform::ssCtrl | platform::ssShift), "zoom-in");
  EXPECT_EQ(Shortcut("-", platform::ssCtrl), "zoom-out");
  EXPECT_EQ(Shortcut("0", platform::ssCtrl), "reset-zoom");
  EXPECT_EQ(Shortcut("F11", 0), "full-screen");
  EXPECT_EQ(Shortcut("F10", 0), "menu-bar");
  EXPECT_EQ(Shortcut("F10", platform::ssShift), "");
  EXPECT_EQ(Shortcut("c", -1), "");
}

TEST_F(PageInputApi, TapLongPressAndDragWithThePagesClock) {
  const double* state = Touch(DownKind, 150, 300, 1000.4);
  EXPECT_EQ(state[0], 1) << "hint while pending";
  EXPECT_EQ(state[1], 150);
  EXPECT_EQ(state[2], 300);
  EXPECT_EQ(state[3], 1500);
  Up(150, 300);
  EXPECT_EQ(State()[0], 0);
  EXPECT_EQ(State()[3], -1);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300");

  Down(400, 420, 2000);
  Touch(TimerKind, 0, 0, 2499);
  EXPECT_EQ(State()[0], 1) << "early";
  Touch(TimerKind, 0, 0, 2500);
  EXPECT_EQ(State()[0], 0);
  Up(400, 420);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300:Z400,420");

  Down(401, 420, 3000);
  EXPECT_TRUE(Contains(web_->TakeUpdates(), R"("cursor":"crosshair")")) << "on the target";
  Touch(MoveKind, 420, 430);
  Touch(MoveKind, 460, 380);
  Up(460, 380);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300:Z460,380");

  Down(460, 380, 4000);  // cancelled: the long press due then never comes
  Touch(CancelKind);
  Touch(TimerKind, 0, 0, 4500);
  Up(460, 380);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300:Z460,380");
}

TEST_F(PageInputApi, AClockNoPageHasReadsAsZero) {
  for (const double bad : {-1.0, 1e300, std::nan("")}) {
    Down(10, 10, bad);
    EXPECT_EQ(State()[3], 500);
    Touch(CancelKind);
  }
}

}  // namespace
