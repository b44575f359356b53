// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "brisel/form_brisel.h"
#include "platform/forms/application.h"
#include "platform/web/page_api.h"

namespace testsupport {

// A panel control's new value, handed in by its id as the page does.
inline std::int32_t PanelInputById(std::string_view id, double value) {
  const auto length = static_cast<std::int32_t>(id.size());
  char* buffer = bq_text_buffer(length);
  if (!id.empty()) std::memcpy(buffer, id.data(), id.size());  // an empty buffer may be null
  return bq_panel_input(length, value);
}

// Brisel on the page's backend, activated, its first updates taken: what the
// module's entry points find after the page has started.
class BriselPage : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Application.Title = "Brisel";
    auto backend = std::make_unique<platform::web::TWebBackend>();
    web_ = backend.get();
    platform::web::SetPageBackend(web_);
    platform::Application.SetBackend(std::move(backend));
    platform::Application.CreateForm(brisel::FormBrisel);
    platform::Application.Run();
    web_->Activate();
    web_->TakeUpdates();
  }
  void TearDown() override {
    platform::web::SetPageBackend(nullptr);
    platform::Application.Terminate();
    platform::Application.SetBackend(nullptr);
  }
  platform::web::TWebBackend* web_ = nullptr;
};

}  // namespace testsupport
