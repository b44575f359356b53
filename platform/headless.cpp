/*
 * Presents forms without a window: Run activates the main form and returns at once, while messages
 * and close requests are only recorded.
 */
#include "platform/headless.h"

namespace platform {

void THeadlessBackend::Present(TForm& form) { form.SetHost(this); }

int THeadlessBackend::Run(TForm& mainForm) {
  mainForm.Activated();
  return 0;
}

void THeadlessBackend::ShowMessage(const std::string& text, const std::string& title) {
  Messages.push_back({text, title});
  MessageOpen = true;
  // The hook runs with the message already recorded and MessageOpen still true.
  if (WhileMessageOpen) WhileMessageOpen();
  MessageOpen = false;
}

void THeadlessBackend::CloseRequested(TForm& form) { ClosedForms.push_back(&form); }

}  // namespace platform
