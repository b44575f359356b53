// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/forms/application.h"

class QApplication;

namespace platform::qt {

class TFormWindow;

// Presents forms in real Qt windows and runs Qt's event loop. It is the host
// of every form it presents.
class TQtBackend : public TBackend, public TFormHost {
 public:
  // Creates the QApplication unless one exists already (as in the tests).
  TQtBackend(int& argc, char** argv);
  ~TQtBackend() override;
  TQtBackend(const TQtBackend&) = delete;
  TQtBackend& operator=(const TQtBackend&) = delete;

  void Present(TForm& form) override;
  int Run(TForm& mainForm) override;
  void ShowMessage(const std::string& text, const std::string& title) override;

  // What Run does before it enters the loop: shows the window at its place
  // and size and activates it. The form's first activation comes here when
  // no window manager frames the window, else once the frame is known and
  // the outer size fitted into it; ticks before it find no reset scene and
  // draw nothing.
  void Show(TForm& form);

  TFormWindow* Window(const TForm& form) const;

  void CursorChanged(TForm& form) override;
  void ControlVisibilityChanged(TForm& form, TControl& control) override;
  void TimerChanged(TTimer& timer) override;
  void CloseRequested(TForm& form) override;
  void KeyCursorChanged(TForm& form) override;
  void AccessibleDescriptionChanged(TForm& form) override;
  void Announce(TForm& form, const std::string& text) override;
  void PanelChanged(TForm& form) override;
  void UnderlayChanged(TForm& form, const TRect& rect) override;
  void CopyText(TForm& form, const std::string& text) override;
  void FormDestroyed(TForm& form) override;

 private:
  std::unique_ptr<QApplication> ownApplication_;
  std::map<const TForm*, std::unique_ptr<TFormWindow>> windows_;
  const TForm* mainForm_ = nullptr;
};

}  // namespace platform::qt
