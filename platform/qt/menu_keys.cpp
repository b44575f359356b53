// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/menu_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/qt/shortcut_keys.h"

namespace platform::qt {

namespace {

// Alt alone: pressed and released with no other key in between.
class TAltAlone : public QObject {
 public:
  // As a child of the window the filter is destroyed with it, so window_ does not dangle while the
  // application still delivers events.
  explicit TAltAlone(QMainWindow& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Each key press sets the state anew: Alt followed by F disarms, and so does an
      // auto-repeated Alt when the key is held down.
      armed_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat();
    } else if (event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (armed_ && key->key() == Qt::Key_Alt && Mine(watched)) OpenMenuBar(window_);
      armed_ = false;
    } else if (event->type() == QEvent::MouseButtonPress) {
      armed_ = false;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The application's filter also sees objects that are no widgets, so the type test must precede
  // the cast. A dialog is its own window() and does not match, even when this window owns it.
  bool Mine(QObject* watched) const {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_;
  }

  QMainWindow& window_;
  bool armed_ = false;
};

}  // namespace

void OpenMenuBar(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  // QMainWindow::menuBar() creates an empty bar where there was none, and front() needs at least
  // one action.
  if (!bar || bar->actions().isEmpty()) return;
  bar->setFocus(Qt::MenuBarFocusReason);
  bar->setActiveAction(bar->actions().front());
}

void InstallMenuKeys(QMainWindow& window, TShortcutKeys& shortcuts) {
  shortcuts.On(TShortcut::MenuBar, [&window] { OpenMenuBar(window); });
  // Key events go to whichever widget has the focus: watch them all.
  QCoreApplication::instance()->installEventFilter(new TAltAlone(window));
}

}  // namespace platform::qt
