// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/drawing_accessibility.h"
#include "platform/qt/form_window.h"
#include "platform/qt/translations.h"
#include "platform/qt/versuch_window.h"
#include "platform/qt/zoom_controller.h"

namespace platform::qt {

TQtBackend::TQtBackend(int& argc, char** argv) {
  if (QApplication::instance()) {
    InstallDrawingAccessibility();
    return;
  }
  // Whole scale factors only: the window keeps its designed 827 x 595 on a
  // 120-dpi screen (ratio 1.25 -> 1) and the canvas is never scaled by a
  // fraction, which would blur its one-pixel lines.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  ownApplication_ = std::make_unique<QApplication>(argc, argv);
  InstallToolkitTranslations(*ownApplication_, QLocale::system());
  InstallDrawingAccessibility();  // after the application's own, so asked first
}

TQtBackend::~TQtBackend() {
  // Forms that outlive their windows must not call back into them.
  for (auto& [form, window] : windows_) window->Form().SetHost(nullptr);
  windows_.clear();
}

void TQtBackend::Present(TForm& form) {
  form.SetHost(this);
  windows_[&form] = std::make_unique<TFormWindow>(form);
  if (!mainForm_) mainForm_ = &form;
}

TFormWindow* TQtBackend::Window(const TForm& form) const {
  const auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

void TQtBackend::Show(TForm& form) {
  TFormWindow* window = Window(form);
  if (!window) return;
  window->ShowAndActivate();
}

int TQtBackend::Run(TForm& mainForm) {
  Show(mainForm);
  return QApplication::exec();
}

// Modal for the whole program: its own loop goes on handling timers while
// the windows below take no mouse or menu input.
void TQtBackend::ShowMessage(const std::string& text, const std::string& title) {
  TFormWindow* owner = mainForm_ ? Window(*mainForm_) : nullptr;
  QMessageBox box(owner);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(QString::fromStdString(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // some styles decorate dialog buttons
  box.setDefaultButton(QMessageBox::Ok);          // Return
  box.setEscapeButton(QMessageBox::Ok);           // Escape
  if (owner) {
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * owner->Zoom().TextScale());
    box.setFont(font);
  }
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void TQtBackend::CursorChanged(TForm& form) {
  if (TFormWindow* window = Window(form)) window->DrawingArea()->UpdateCursor();
}

void TQtBackend::ControlVisibilityChanged(TForm& form, TControl& control) {
  if (TFormWindow* window = Window(form)) window->SyncControlVisibility(control);
}

void TQtBackend::TimerChanged(TTimer& timer) {
  for (auto& [form, window] : windows_)
    if (window->SyncTimer(timer)) return;
}

void TQtBackend::CloseRequested(TForm& form) {
  if (TFormWindow* window = Window(form)) window->close();
}

void TQtBackend::KeyCursorChanged(TForm& form) {
  if (TFormWindow* window = Window(form)) window->DrawingArea()->UpdateKeyCursor();
}

void TQtBackend::AccessibleDescriptionChanged(TForm& form) {
  if (TFormWindow* window = Window(form)) NotifyDescriptionChanged(*window->DrawingArea());
}

void TQtBackend::Announce(TForm& form, const std::string& text) {
  if (TFormWindow* window = Window(form))
    AnnounceFor(*window->DrawingArea(), QString::fromStdString(text));
}

void TQtBackend::PanelChanged(TForm& form) {
  if (TFormWindow* window = Window(form))
    if (TVersuchWindow* panel = VersuchWindowOf(*window)) panel->Sync();
}

void TQtBackend::UnderlayChanged(TForm& form, const TRect& rect) {
  if (TFormWindow* window = Window(form)) window->DrawingArea()->UnderlayChanged(rect);
}

void TQtBackend::CopyText(TForm&, const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TQtBackend::FormDestroyed(TForm& form) {
  windows_.erase(&form);
  if (mainForm_ == &form) mainForm_ = nullptr;
}

}  // namespace platform::qt

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds: the D-Bus library that Qt's X11 platform loads keeps a
// buffer to the end of the process; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif
