// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// Opens a program's real window through the Qt backend, as main() does, and
// drives it with mouse, menu and timer.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/scene.h"
#include "platform/forms/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "quarnet/frm_quarnet.h"

namespace qt_test {

struct Brisel {
  using Form = brisel::TFormBrisel;
  static Form*& Global() { return brisel::FormBrisel; }
  static constexpr const char* Title = "brisel";
  static constexpr const char* Caption = "Brisel";
  static constexpr QPoint Place{224, 196};
  static QStringList MenuBar() { return {"Neu starten", "Anhalten", "Weiter", "Info"}; }
  static QString PanelText();
};

struct Quarnet {
  using Form = quarnet::TFrmQuarnet;
  static Form*& Global() { return quarnet::FrmQuarnet; }
  static constexpr const char* Title = "quarnet";
  static constexpr const char* Caption = "Quarnet";
  static constexpr QPoint Place{269, 205};
  static QStringList MenuBar() { return {"Neu starten", "Info"}; }
  static QString PanelText();
};

// What the handlers of both windows share, over the form model and its window.
class WindowDriver {
 public:
  platform::TForm* form = nullptr;
  core::TScene* scene = nullptr;
  platform::TTimer* timer = nullptr;
  platform::TMemo* panel = nullptr;
  platform::qt::TQtBackend* backend = nullptr;
  platform::qt::TFormWindow* window = nullptr;

  platform::qt::TDrawingArea& Area() const { return *window->DrawingArea(); }
  QWidget& PanelWidget() const { return *window->ControlWidget(*panel); }
  QTimer& Clock() const { return *window->Clock(*timer); }

  // Mouse actions go through the window system's way in, as a real mouse's
  // do: to the widget under the pointer or holding the grab, and not at all
  // while a modal box blocks the window. Points are in the widget's pixels;
  // the drawing area's by default.
  void MoveMouse(QPoint p, const QWidget* widget = nullptr) const;
  void Press(Qt::MouseButton button, QPoint p, const QWidget* widget = nullptr) const;
  void Release(Qt::MouseButton button, QPoint p, const QWidget* widget = nullptr) const;
  // A move to the point first, as a real mouse makes, then press and release.
  void ClickAt(Qt::MouseButton button, QPoint p, const QWidget* widget = nullptr) const;
  QAction* MenuAction(const QString& caption) const;
  // Clicks the item on the menu bar, as the user does.
  void ClickMenu(const QString& caption) const;
  // Opens a drop-down from the menu bar, runs whileOpen, leaves it with Escape.
  void OpenAndEscape(const QString& caption, const std::function<void()>& whileOpen = {}) const;

  // Waits (running the event loop) until PhaseCount reaches the value.
  bool WaitForPhase(std::int32_t phase, int timeoutMs = 3000) const;
  // Runs the event loop until a witness timer at the clock's interval has
  // fired `intervals` times, and counts the clock's ticks meanwhile: a
  // running clock ticks at least intervals - 1 times, a stopped one never.
  int ClockTicksDuring(int intervals) const;
  std::int32_t TargetCount() const;
  std::vector<std::uint32_t> Pixels(const platform::TRect& rect) const;
  // True when every pixel outside the outline's two top rows and left
  // columns and outside the shown controls is white.
  bool IsCleared() const;
};

// Runs probe right after the handler bound to the event.
void RunAfter(platform::TNotifyEvent& event, std::function<void()> probe);

template <typename TProgram>
class ProgramWindow : public testing::Test, public WindowDriver {
 protected:
  using Form = typename TProgram::Form;

  void SetUp() override {
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    auto qtBackend = std::make_unique<platform::qt::TQtBackend>(argc, argv);
    backend = qtBackend.get();
    platform::Application.Title = TProgram::Title;
    platform::Application.SetBackend(std::move(qtBackend));
    platform::Application.CreateForm(TProgram::Global());
    program = TProgram::Global();
    form = program;
    scene = &program->Scene;
    timer = program->TimerPhase;
    panel = program->UMenInfoMemo;
    window = backend->Window(*form);
    ASSERT_NE(window, nullptr);
    backend->Show(*form);
  }

  void TearDown() override {
    platform::Application.Terminate();
    platform::Application.SetBackend(nullptr);
    TProgram::Global() = nullptr;
  }

  Form* program = nullptr;
};

}  // namespace qt_test
