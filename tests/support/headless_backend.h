// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/application.h"

namespace testsupport {

// The backend of the tests: no window; it records what a real one would show.
class THeadlessBackend : public platform::TBackend, public platform::TFormHost {
 public:
  struct TMessage {
    std::string Text;
    std::string Title;
  };

  void Present(platform::TForm& form) override;
  // Activates the main form once and returns: the tests drive the loop.
  int Run(platform::TForm& mainForm) override;
  // Records the box; runs WhileMessageOpen as the nested loop would run the
  // timer, then "closes" it.
  void ShowMessage(const std::string& text, const std::string& title) override;

  void CloseRequested(platform::TForm& form) override;

  std::vector<TMessage> Messages;
  std::function<void()> WhileMessageOpen;
  bool MessageOpen = false;
  std::vector<platform::TForm*> ClosedForms;
};

// The headless backend of the global Application, installed on first use.
THeadlessBackend& UseHeadlessBackend();

}  // namespace testsupport
