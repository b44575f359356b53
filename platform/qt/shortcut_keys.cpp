// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/shortcut_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "platform/qt/key_codes.h"

namespace platform::qt {

namespace {

bool HasSelectedText(QObject* watched) {
  const auto* text = qobject_cast<QPlainTextEdit*>(watched);
  return text && text->textCursor().hasSelection();
}

}  // namespace

TShortcutKeys::TShortcutKeys(QMainWindow& window) : QObject(&window), window_(window) {
  // Key events go to whichever widget has the focus: watch them all. A
  // function key without modifiers does not reliably reach Qt's shortcut
  // map, so the keys are looked up here, as plain key events.
  QCoreApplication::instance()->installEventFilter(this);
}

void TShortcutKeys::On(TShortcut shortcut, std::function<void()> action) {
  actions_[shortcut] = std::move(action);
}

bool TShortcutKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !Mine(watched))
    return QObject::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const TShortcut shortcut = ShortcutOf(KeyNameOf(key), ShiftStateOf(key));
  const auto found = actions_.find(shortcut);
  if (found == actions_.end()) return false;
  if (key.isAutoRepeat() && !RepeatsWhileHeld(shortcut)) return true;
  if (shortcut == TShortcut::CopyScene && HasSelectedText(watched)) return false;
  found->second();
  return true;
}

bool TShortcutKeys::Mine(QObject* watched) const {
  return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_;
}

}  // namespace platform::qt
