// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/support/headless_backend.h"

#include <memory>

namespace testsupport {

void THeadlessBackend::Present(platform::TForm& form) {
  // Makes this object the form's host, so that its close requests arrive in CloseRequested.
  form.SetHost(this);
}

int THeadlessBackend::Run(platform::TForm& mainForm) {
  mainForm.Activated();
  return 0;
}

void THeadlessBackend::ShowMessage(const std::string& text, const std::string& title) {
  Messages.push_back({text, title});
  MessageOpen = true;
  // The callback already finds its message in Messages and MessageOpen true; an empty one is
  // skipped.
  if (WhileMessageOpen) WhileMessageOpen();
  MessageOpen = false;
}

void THeadlessBackend::CloseRequested(platform::TForm& form) {
  // Non-owning pointer; a repeated request adds a second entry.
  ClosedForms.push_back(&form);
}

THeadlessBackend& UseHeadlessBackend() {
  if (!platform::Application.HasBackend())
    platform::Application.SetBackend(std::make_unique<THeadlessBackend>());
  // Throws std::bad_cast if a backend of another type was installed earlier.
  return dynamic_cast<THeadlessBackend&>(platform::Application.Backend());
}

}  // namespace testsupport
