// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/qt/program_window.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <utility>

namespace qt_test {

// Empty entries become blank lines and leading spaces count; the last line has no line break after
// it.
QString Brisel::PanelText() {
  return QStringList{"Das Programm Brisel erlaubt es",
                     " eine Quelle zu setzen oder umzusetzen (linke Maustaste)",
                     " und bis zu 10 Zielpunkte",
                     "   zu setzen  (rechte Maustaste)",
                     "   zu ziehen  (linke Maustaste)",
                     "   zu l\u00f6schen (rechte Maustaste)",
                     "",
                     "Weiter im Programm?  Hier",
                     "klicken!",
                     "",
                     "15.12.2026",
                     "Brisel-Projekt"}
      .join('\n');
}

QString Quarnet::PanelText() {
  return QStringList{"Wenn man mit der linken Maustaste eine Quelle setzt,",
                     "wird automatisch ein Zielpunkt gesetzt.",
                     "Mit der rechten Maustaste k\u00f6nnen weitere Zielpunkte",
                     "gesetzt werden",
                     "Zielpunkte k\u00f6nnen verschoben werden,",
                     "der Uuellpunkt kann immer nur neu gesetzt werden.",
                     "",
                     "Weiter im Programm?  Hier",
                     "klicken!",
                     "",
                     "15.12.2026",
                     "Quarnet-Projekt"}
      .join('\n');
}

namespace {

// The window under the widget and the point in that window's pixels.
std::pair<QWindow*, QPoint> WindowPoint(const QWidget& widget, QPoint p) {
  // Events are sent to the top-level window, so a point in a child widget is shifted by the
  // child's place in that window.
  const QWidget* top = widget.window();
  return {top->windowHandle(), widget.mapTo(top, p)};
}

}  // namespace

void WindowDriver::MoveMouse(QPoint p, const QWidget* widget) const {
  const auto [handle, at] = WindowPoint(widget ? *widget : Area(), p);
  QTest::mouseMove(handle, at);
}

void WindowDriver::Press(Qt::MouseButton button, QPoint p, const QWidget* widget) const {
  const auto [handle, at] = WindowPoint(widget ? *widget : Area(), p);
  QTest::mousePress(handle, button, {}, at);
}

void WindowDriver::Release(Qt::MouseButton button, QPoint p, const QWidget* widget) const {
  const auto [handle, at] = WindowPoint(widget ? *widget : Area(), p);
  QTest::mouseRelease(handle, button, {}, at);
}

void WindowDriver::ClickAt(Qt::MouseButton button, QPoint p, const QWidget* widget) const {
  MoveMouse(p, widget);
  Press(button, p, widget);
  Release(button, p, widget);
}

QAction* WindowDriver::MenuAction(const QString& caption) const {
  // The caption must match the whole text. A miss is recorded without stopping the test, and the
  // null result makes ClickMenu skip its click.
  for (QAction* action : window->menuBar()->actions())
    if (action->text() == caption) return action;
  ADD_FAILURE() << "no menu bar item " << caption.toStdString();
  return nullptr;
}

void WindowDriver::ClickMenu(const QString& caption) const {
  QMenuBar* bar = window->menuBar();
  // The item's rectangle is in the menu bar's own coordinates, so the bar goes along as the widget
  // to map from.
  if (QAction* action = MenuAction(caption))
    ClickAt(Qt::LeftButton, bar->actionGeometry(action).center(), bar);
}

void WindowDriver::OpenAndEscape(const QString& caption,
                                 const std::function<void()>& whileOpen) const {
  ClickMenu(caption);
  QWidget* popup = QApplication::activePopupWidget();
  // On failure this leaves only OpenAndEscape: whileOpen and the Escape key are skipped, but the
  // calling test runs on.
  ASSERT_NE(popup, nullptr) << caption.toStdString() << " opened no drop-down";
  if (whileOpen) whileOpen();
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

bool WindowDriver::WaitForPhase(std::int32_t phase, int timeoutMs) const {
  // At least, not exactly: several ticks may pass between two looks at the counter. False means
  // the time ran out first.
  return QTest::qWaitFor([&] { return scene->PhaseCount >= phase; }, timeoutMs);
}

int WindowDriver::ClockTicksDuring(int intervals) const {
  int ticks = 0, witnessed = 0;
  // The slot writes to a local variable while the clock belongs to the window and lives on, so the
  // connection must be cut before this method returns. The witness is local and takes its own
  // connection with it.
  const QMetaObject::Connection counting =
      QObject::connect(&Clock(), &QTimer::timeout, [&ticks] { ++ticks; });
  QTimer witness;
  QObject::connect(&witness, &QTimer::timeout, [&witnessed] { ++witnessed; });
  // The same interval as the clock's makes the two counts comparable; the clock itself cannot end
  // the wait, since it may be stopped.
  witness.start(Clock().interval());
  // The wait gives up after ten seconds; the failure is then recorded below and the ticks counted
  // so far are still returned.
  const bool witnessedAll = QTest::qWaitFor([&] { return witnessed >= intervals; }, 10000);
  QObject::disconnect(counting);
  EXPECT_TRUE(witnessedAll) << "the witness timer fired " << witnessed << " times";
  return ticks;
}

std::int32_t WindowDriver::TargetCount() const {
  std::int32_t count = 0;
  // Slot 0 is left out because it holds the source. Targets are counted by kind over all other
  // slots, so gaps between them do not matter.
  for (std::int32_t i = 1; i < core::SlotCount; ++i)
    if (scene->ZeigerTable[i].Kind == core::TZeigerKind::Target) ++count;
  return count;
}

std::vector<std::uint32_t> WindowDriver::Pixels(const platform::TRect& rect) const {
  std::vector<std::uint32_t> pixels;
  // Right and Bottom are exclusive and the order is row by row: pixel (x, y) lands at (y - Top) *
  // (Right - Left) + (x - Left). The hint test in touch_test.cpp indexes the result that way.
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y)
    for (std::int32_t x = rect.Left; x < rect.Right; ++x)
      pixels.push_back(form->Canvas.Pixel(x, y));
  return pixels;
}

bool WindowDriver::IsCleared() const {
  const platform::TCanvas& canvas = form->Canvas;
  for (std::int32_t y = 2; y < canvas.Height(); ++y)
    for (std::int32_t x = 2; x < canvas.Width(); ++x) {
      bool covered = false;
      // A pixel in one of these rectangles may have any colour; the first other pixel that is not
      // white ends the search.
      for (const platform::TRect& r : canvas.ExcludedRects()) covered = covered || r.Contains(x, y);
      if (!covered && canvas.Pixel(x, y) != platform::clWhite) return false;
    }
  return true;
}

void RunAfter(platform::TNotifyEvent& event, std::function<void()> probe) {
  // The old handler is copied into the new one before the event is overwritten, so the wrapper
  // calls the old handler and not itself. Calls can be stacked: the probe added first runs first.
  event = [handler = event, probe = std::move(probe)](platform::TObject* sender) {
    handler(sender);
    probe();
  };
}

}  // namespace qt_test
