// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's entry points for the "Versuch" panel: its record, input by id
// and by key, the copied text, and input refused where it must be.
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

using PagePanelApi = testsupport::BriselPage;

// Bit 1 of the flags says the record changed since it was last taken, bit 4 that the map wants
// steps. Taking the record clears bit 1, so the sequence is 1, then 0, then 1 | 4 once the toggle
// is on.
TEST_F(PagePanelApi, RecordFollowsInputByIdAndByKey) {
  EXPECT_EQ(bq_panel_flags(), 1) << "not read yet";
  const std::string first = bq_take_panel();
  EXPECT_EQ(
      first.find("{\"title\":\"Versuch\",\"controls\":[{\"kind\":\"toggle\",\"id\":\"intensity\","
                 "\"caption\":\"Intensität\",\"key\":\"I\",\"visible\":true,\"enabled\":true,"
                 "\"checked\":false}"),
      0u)
      << first;
  EXPECT_EQ(bq_panel_flags(), 0);
  EXPECT_EQ(testsupport::PanelInputById("intensity", 1), 1);
  EXPECT_EQ(bq_panel_flags(), 1 | 4) << "changed, and the map wants its steps";
  EXPECT_TRUE(Contains(bq_take_panel(),
                       "\"id\":\"intensity\",\"caption\":\"Intensität\",\"key\":"
                       "\"I\",\"visible\":true,\"enabled\":true,\"checked\":true"));
  // A key toggles as a click does: the first S shows the screen, the second hides it again. Y
  // belongs to no control and returns 0.
  EXPECT_EQ(bq_panel_key('S'), 1);
  EXPECT_TRUE(brisel::FormBrisel->Versuch().ScreenShown);
  EXPECT_EQ(bq_panel_key('S'), 1);
  EXPECT_FALSE(brisel::FormBrisel->Versuch().ScreenShown);
  EXPECT_EQ(bq_panel_key('Y'), 0);
}

TEST_F(PagePanelApi, BadInputIsRefusedAndChangesNothing) {
  // Takes the first record, so that bit 1 is down and the later check for 0 proves that no refused
  // input raised it.
  bq_take_panel();
  bq_panel_flags();
  // Ids must match exactly, so a stray quote or a capital letter is refused, as are values that
  // are not finite. "copy-chain" is a valid id, but is refused while nothing has been placed; the
  // next test gets 1 for it after a right click.
  struct TCase {
    std::string_view Id;
    double Value;
  } cases[] = {{"", 1},          {"intensity\"", 1}, {"Intensity", 1},
               {"chain", 1},     {"intensity", NAN}, {"screen", INFINITY},
               {"copy-chain", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(testsupport::PanelInputById(c.Id, c.Value), 0) << c.Id << " " << c.Value;
  EXPECT_EQ(bq_panel_flags(), 0);
  EXPECT_EQ(bq_panel_key(0), 0);
  EXPECT_EQ(bq_panel_key(-73), 0);
  // 'I' is 73, or 0x49. The low 16 bits of 0x10049 are 0x49 too, so a narrowed code would switch
  // the map on.
  EXPECT_EQ(bq_panel_key(0x10049), 0) << "not 'I' cut to 16 bits";
  EXPECT_FALSE(brisel::FormBrisel->Versuch().IntensityShown);
}

TEST_F(PagePanelApi, CopyLeavesTheTableForTheClipboardAndABoxBlocksInput) {
  // The right click places an element, without which "copy-chain" would return 0.
  web_->MouseMove(600, 100);
  web_->MouseDown(platform::TMouseButton::mbRight, 600, 100);
  web_->MouseUp(platform::TMouseButton::mbRight, 600, 100);
  bq_panel_flags();
  EXPECT_EQ(testsupport::PanelInputById("copy-chain", 0), 1);
  EXPECT_EQ(bq_panel_flags() & 2, 2);
  const std::string copied = bq_take_copied();
  EXPECT_EQ(copied, brisel::FormBrisel->PanelCopyText("chain"));
  // Bit 2 stands only while a copied text waits; taking it clears the bit, and a second take gives
  // an empty text.
  EXPECT_EQ(bq_panel_flags() & 2, 0) << "taken";
  EXPECT_EQ(std::string(bq_take_copied()), "");

  for (int i = 0; i < 10; ++i) {  // the table full: Brisel's box opens
    web_->MouseMove(30 * i + 40, 300);
    web_->MouseDown(platform::TMouseButton::mbRight, 30 * i + 40, 300);
    web_->MouseUp(platform::TMouseButton::mbRight, 30 * i + 40, 300);
  }
  ASSERT_TRUE(web_->MessageOpen());
  // While the box is open, input by id and by key both return 0. The same input by id is accepted
  // once the box is closed.
  EXPECT_EQ(testsupport::PanelInputById("intensity", 1), 0);
  EXPECT_EQ(bq_panel_key('I'), 0);
  web_->MessageClosed();
  EXPECT_EQ(testsupport::PanelInputById("intensity", 1), 1);
}

}  // namespace
