// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QObject>
#include <functional>
#include <map>

#include "platform/display/input_shortcuts.h"

class QMainWindow;

namespace platform::qt {

// The window's shortcuts, by the shared table (ShortcutOf): key presses
// anywhere in the window are looked up before the focused widget sees
// them; those with an action run it and go no further. Text selected in a
// text view is copied by the view as usual.
class TShortcutKeys : public QObject {
 public:
  explicit TShortcutKeys(QMainWindow& window);

  void On(TShortcut shortcut, std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Mine(QObject* watched) const;

  QMainWindow& window_;
  std::map<TShortcut, std::function<void()>> actions_;
};

}  // namespace platform::qt
