// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "platform/display/input_shortcuts.h"
#include "platform/forms/application.h"
#include "platform/web/page_api.h"
#include "tests/support/text_checks.h"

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

std::int32_t Shortcut(std::string_view key, std::int32_t shift) {
  std::memcpy(bq_text_buffer(static_cast<std::int32_t>(key.size())), key.data(), key.size());
  return bq_shortcut(static_cast<std::int32_t>(key.size()), shift);
}

// A touch at canvas pixel (x, y), shown at 1x with the drawing at CSS (0, 0).
void Down(int x, int y, double now) {
  bq_touch_down(x, y, x, y, now);
}
void Up(int x, int y) {
  bq_touch_up(x, y, x, y);
}

class PageInputApi : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.Title = "Brisel";
    auto backend = std::make_unique<TWebBackend>();
    web_ = backend.get();
    platform::web::SetPageBackend(web_);
    Application.SetBackend(std::move(backend));
    Application.CreateForm(brisel::FormBrisel);
    Application.Run();
    web_->Activate();
    web_->TakeUpdates();
  }
  void TearDown() override {
    platform::web::SetPageBackend(nullptr);
    Application.Terminate();
    Application.SetBackend(nullptr);
  }
  TWebBackend* web_ = nullptr;
};

TEST_F(PageInputApi, KeysByTheBrowsersNamesAndShortcuts) {
  EXPECT_EQ(KeyCode("ArrowLeft", "ArrowLeft"), platform::VK_LEFT);
  EXPECT_EQ(KeyCode("@", "Digit2"), '2');
  EXPECT_EQ(KeyCode("q", "KeyQ"), 'Q');
  EXPECT_EQ(KeyCode("Tab", "Tab"), -1);
  EXPECT_EQ(bq_key_code(5, 1 << 30), -1) << "lengths beyond the buffer";
  EXPECT_EQ(bq_key_code(-1, -1), -1);
  EXPECT_EQ(Shortcut("c", platform::ssCtrl), static_cast<int>(platform::TShortcut::CopyScene));
  EXPECT_EQ(Shortcut("F10", 0), static_cast<int>(platform::TShortcut::MenuBar));
  EXPECT_EQ(Shortcut("F10", platform::ssShift), 0);
  EXPECT_EQ(Shortcut("c", -1), 0);
}

TEST_F(PageInputApi, TapLongPressAndDragWithThePagesClock) {
  Down(150, 300, 1000.4);
  const double* state = bq_touch_state();
  EXPECT_EQ(state[0], 1) << "hint while pending";
  EXPECT_EQ(state[1], 150);
  EXPECT_EQ(state[2], 300);
  EXPECT_EQ(state[3], 1500);
  Up(150, 300);
  EXPECT_EQ(bq_touch_state()[0], 0);
  EXPECT_EQ(bq_touch_state()[3], -1);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300");

  Down(400, 420, 2000);
  bq_touch_timer(2499);
  EXPECT_EQ(bq_touch_state()[0], 1) << "early";
  bq_touch_timer(2500);
  EXPECT_EQ(bq_touch_state()[0], 0);
  Up(400, 420);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300:Z400,420");

  Down(401, 420, 3000);
  EXPECT_TRUE(Contains(web_->TakeUpdates(), R"("cursor":"crosshair")")) << "on the target";
  bq_touch_move(420, 430, 420, 430);
  bq_touch_move(460, 380, 460, 380);
  Up(460, 380);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300:Z460,380");

  Down(460, 380, 4000);  // cancelled: the long press due then never comes
  bq_touch_cancel();
  bq_touch_timer(4500);
  Up(460, 380);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q150,300:Z460,380");
}

TEST_F(PageInputApi, AClockNoPageHasReadsAsZero) {
  for (const double bad : {-1.0, 1e300, std::nan("")}) {
    Down(10, 10, bad);
    EXPECT_EQ(bq_touch_state()[3], 500);
    bq_touch_cancel();
  }
}

}  // namespace
