// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "brisel/form_brisel.h"
#include "platform/forms/application.h"
#include "platform/web/page_api.h"

namespace testsupport {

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
