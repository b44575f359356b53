// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "platform/forms/forms.h"
#include "platform/qt/dispatch.h"

namespace platform::qt {

// A TMemo as a read-only text field: its lines, colour and font, lines
// wrapped at its width, no scroll bars, a sunken border. A left press and
// release inside it fire the memo's OnClick; no mouse action over it reaches
// the form below.
class TMemoView : public QPlainTextEdit {
 public:
  // fontPixelHeight: the memo's font height, already scaled for the screen.
  TMemoView(TMemo& memo, int fontPixelHeight, TDispatch dispatch, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Return, Space and Escape on the focused panel fire its click.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TMemo& memo_;
  bool leftPressed_ = false;
  TDispatch dispatch_;
};

// The font that the layouts name, or a look-alike where it is not installed.
QFont FontFor(const TFont& font, int pixelHeight);

}  // namespace platform::qt
