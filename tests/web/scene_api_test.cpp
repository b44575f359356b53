// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's entry points for scenes: the text of the scene, a text handed
// in through the buffer and applied, the reason for a bad one in the box.
#include <gtest/gtest.h>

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

std::int32_t Apply(std::string_view text) {
  const auto length = static_cast<std::int32_t>(text.size());
  std::memcpy(bq_text_buffer(length), text.data(), text.size());
  return bq_apply_scene_text(length);
}

using testsupport::Contains;

using PageSceneApi = testsupport::BriselPage;

TEST_F(PageSceneApi, AppliesTextsAndShowsWhyABadOneWasRefused) {
  EXPECT_STREQ(bq_scene_text(), "brisel:v1");
  EXPECT_EQ(Apply("http://127.0.0.1/brisel.html#brisel:v1:Q1,2"), 1);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q1,2");
  EXPECT_TRUE(Contains(web_->TakeUpdates(), R"("message":null)"));

  EXPECT_EQ(Apply("quarnet:v1"), 0);
  EXPECT_TRUE(Contains(web_->TakeUpdates(),
                       R"("message":{"text":"Das ist eine Szene für Quarnet, nicht für Brisel.")"));
  EXPECT_EQ(Apply("brisel:v1:Z5,5"), 0) << "nothing is applied while the box is open";
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Q1,2");
  web_->MessageClosed();
  EXPECT_EQ(Apply("brisel:v1:Z5,5"), 1);
  EXPECT_STREQ(bq_scene_text(), "brisel:v1:Z5,5");
}

TEST_F(PageSceneApi, AHugeLengthIsCutToTheBufferAndRefusedAsTooLong) {
  const std::int32_t huge = 1 << 30;
  std::memset(bq_text_buffer(huge), 'Z', 64 * 1024);  // the buffer holds at most 64 KiB
  EXPECT_EQ(bq_apply_scene_text(huge), 0);
  EXPECT_EQ(bq_apply_scene_text(-5), 0);
  EXPECT_TRUE(Contains(web_->TakeUpdates(), "länger als 2048 Zeichen"));
  EXPECT_STREQ(bq_scene_text(), "brisel:v1");
}

}  // namespace
