// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/forms/application.h"

namespace platform::win32 {

// Ties forms to Win32 windows: one object serves both as the backend that presents forms and as
// the host that forms notify of changes. Both roles meet in a map from form to window, which
// Window offers for lookup.
class TFormWindow;

// Presents forms in Win32 windows and runs the thread's message loop. It is
// the host of every form it presents.
class TWin32Backend : public TBackend, public TFormHost {
 public:
  TWin32Backend(const char* programName, int showCommand)
      : programName_(programName), showCommand_(showCommand) {}
  // Defined out of line because destroying windows_ needs the complete TFormWindow, which is only
  // declared here.
  ~TWin32Backend() override;
  TWin32Backend(const TWin32Backend&) = delete;
  TWin32Backend& operator=(const TWin32Backend&) = delete;

  void Present(TForm& form) override;
  int Run(TForm& mainForm) override;
  void ShowMessage(const std::string& text, const std::string& title) override;

  TFormWindow* Window(const TForm& form) const;

  void CursorChanged(TForm& form) override;
  void ControlVisibilityChanged(TForm& form, TControl& control) override;
  void TimerChanged(TTimer& timer) override;
  void CloseRequested(TForm& form) override;
  void KeyCursorChanged(TForm& form) override;
  void AccessibleDescriptionChanged(TForm& form) override;
  void Announce(TForm& form, const std::string& text) override;
  void FormDestroyed(TForm& form) override;

 private:
  // Only the pointer is kept, so the string must outlive the backend.
  const char* programName_;
  int showCommand_;
  // Owns the windows: erasing an entry destroys its TFormWindow. The key is the form's address.
  std::map<const TForm*, std::unique_ptr<TFormWindow>> windows_;
  const TForm* mainForm_ = nullptr;
};

}  // namespace platform::win32
