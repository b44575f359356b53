// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// What only Brisel's window has: stopping and resuming, quitting from the
// menu, and the message box when all target table are taken.

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/mouse.h"
#include "tests/qt/program_window.h"

namespace qt_test {
namespace {

using BriselWindow = ProgramWindow<Brisel>;

TEST_F(BriselWindow, AnhaltenHoldsOnlyAufhoeren) {
  auto* menu = MenuAction("Anhalten")->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "Aufhoeren");
}

enum class Step { OpenAnhalten, Weiter, NeuStarten };

struct TimerCase {
  const char* Name;
  std::vector<Step> Steps;  // after a first opening of "Anhalten"
  bool Runs;                // afterwards
  // A restart sets the count back, so the next tick shows 1. Without a reset the next tick shows
  // the stopped count plus one.
  bool Resets;              // the next tick shows PhaseCount 1
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name on a
// failure instead of its raw bytes.
void PrintTo(const TimerCase& c, std::ostream* out) {
  *out << c.Name;
}

class BriselTimer : public BriselWindow, public testing::WithParamInterface<TimerCase> {};

TEST_P(BriselTimer, AnhaltenStopsAndOnlyWeiterOrNeuStartenRunsAgain) {
  // Starting from at least 3 keeps the outcomes apart: a resumed clock then shows 4 or more on its
  // next tick, a restarted one shows 1.
  ASSERT_TRUE(WaitForPhase(3));
  OpenAndEscape("Anhalten",
                [this] { EXPECT_FALSE(Clock().isActive()) << "still runs while open"; });
  EXPECT_FALSE(Clock().isActive());
  // Read after the clock is known to be inactive, so no tick can change it between here and the
  // comparisons below.
  const std::int32_t stopped = scene->PhaseCount;
  for (Step step : GetParam().Steps) {
    if (step == Step::OpenAnhalten) OpenAndEscape("Anhalten");
    if (step == Step::Weiter) ClickMenu("Weiter");
    if (step == Step::NeuStarten) ClickMenu("Neu starten");
  }
  if (!GetParam().Runs) {
    // The same measurement must give at least 3 on a running clock at the end of this test, so a
    // zero here really means that the clock stands still.
    EXPECT_EQ(ClockTicksDuring(4), 0);
    EXPECT_FALSE(Clock().isActive());
    EXPECT_EQ(scene->PhaseCount, stopped);
    return;
  }
  EXPECT_TRUE(Clock().isActive());
  const std::int32_t before = scene->PhaseCount;
  ASSERT_TRUE(QTest::qWaitFor([&] { return scene->PhaseCount != before; }, 3000));
  EXPECT_EQ(scene->PhaseCount, GetParam().Resets ? 1 : stopped + 1);
  EXPECT_GE(ClockTicksDuring(4), 3) << "the witness would not see a clock that runs";
}

INSTANTIATE_TEST_SUITE_P(
    Menu, BriselTimer,
    testing::Values(TimerCase{"EscapeStops", {}, false, false},
                    TimerCase{"OpeningAgainKeepsStopped", {Step::OpenAnhalten}, false, false},
                    TimerCase{"WeiterResumesFromSameAngle", {Step::Weiter}, true, false},
                    TimerCase{"NeuStartenRestarts", {Step::NeuStarten}, true, true}),
    [](const testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.Name); });

TEST_F(BriselWindow, WeiterWhileRunningClearsAndKeepsTheInterval) {
  ClickAt(Qt::RightButton, QPoint(300, 420));
  ASSERT_TRUE(WaitForPhase(2));
  int before = -1, after = -1;
  bool cleared = false;
  // The init-capture copies the original handler before the assignment replaces it. Calling
  // program->MenWeiter->OnClick from inside the wrapper instead would call the wrapper again
  // without end. Measuring directly around the handler leaves no room for the event loop to run a
  // tick between the readings.
  program->MenWeiter->OnClick = [&, handler = program->MenWeiter->OnClick](platform::TObject* s) {
    before = Clock().remainingTime();
    handler(s);
    after = Clock().remainingTime();
    cleared = IsCleared();
  };
  // With less than 50 of the 100 ms left, a restarted interval would show as a clear jump upwards,
  // for example from 40 back to 100.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Clock().remainingTime() < 50; }, 1000));
  ClickMenu("Weiter");
  ASSERT_LT(before, 90) << "a tick came between; the interval cannot be told apart";
  EXPECT_LE(after, before);  // a fresh interval would start again at 100
  EXPECT_TRUE(cleared);
  EXPECT_EQ(TargetCount(), 1);
}

TEST_F(BriselWindow, AufhoerenClosesTheWindowAndEndsRun) {
  // Context object for the timers: when it is destroyed at the end of the test, pending shots are
  // dropped. Otherwise the five-second one could end the event loop of a later test.
  QObject guard;
  // Has to be scheduled before Run, which blocks until the application ends. The clicks then
  // happen inside its loop.
  QTimer::singleShot(150, &guard, [this] {
    ClickMenu("Anhalten");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    ClickAt(Qt::LeftButton, menu->actionGeometry(menu->actions()[0]).center(), menu);
  });
  QTimer::singleShot(5000, &guard, [] { QApplication::exit(1); });  // never hang
  // A normal close returns 0, the emergency exit above returns 1, so a window that stays open
  // fails here.
  EXPECT_EQ(platform::Application.Run(), 0);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(Clock().isActive());  // the drop-down's opening stopped it
}

QMessageBox* OpenMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// The eleventh target: the box is modal for the window, the timer goes on
// ticking inside its loop, and closing it resets nothing.
TEST_F(BriselWindow, EleventhTargetOpensBoxWhileTicksGoOn) {
  // The targets lie 45 pixels apart from x = 60 to x = 465, alternating between y = 430 and y =
  // 450. The eleventh click at (520, 470) is therefore clear of all of them.
  for (int i = 0; i < 10; ++i) ClickAt(Qt::RightButton, QPoint(60 + 45 * i, 430 + 20 * (i % 2)));
  ASSERT_EQ(TargetCount(), 10);
  const core::TZeigerTable table = scene->ZeigerTable;

  // The defaults differ from what is expected below, so the checks fail if the box never appears:
  // the icon starts as Critical, modal as false, and two phases of -1 give a difference of 0
  // instead of at least 3.
  struct {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    std::int32_t phaseOpen = -1, phaseClose = -1;
  } box;
  QObject guard;
  QTimer::singleShot(50, &guard, [&] {
    QMessageBox* shown = OpenMessageBox();
    if (!shown) return;
    box = {shown->windowTitle(),
           shown->text(),
           shown->icon(),
           shown->standardButtons(),
           QApplication::activeModalWidget() == shown,
           scene->PhaseCount,
           -1};
    // The window takes no mouse input meanwhile: this would set the source.
    ClickAt(Qt::LeftButton, QPoint(200, 300));
    // At 100 ms a tick, 450 ms leave room for the three ticks demanded below. The pointer is
    // captured by value because the enclosing lambda has returned by then, while box and scene
    // outlive the wait.
    QTimer::singleShot(450, &guard, [&, shown] {
      box.phaseClose = scene->PhaseCount;
      QTest::mouseClick(shown->button(QMessageBox::Ok), Qt::LeftButton);
    });
  });
  ClickAt(Qt::RightButton, QPoint(520, 470));  // returns when the box is closed

  EXPECT_EQ(box.title, "brisel");
  EXPECT_EQ(box.text, "nicht mehr als 10 Zielpunkte!");
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
  EXPECT_TRUE(box.modal);
  EXPECT_GE(box.phaseClose - box.phaseOpen, 3) << "ticks stopped while the box was open";
  // Slot 0 is the source. Still being free proves that the left click made while the box was open
  // had no effect.
  EXPECT_EQ(scene->ZeigerTable[0].Kind, core::TZeigerKind::Free);
  for (int i = 1; i < core::SlotCount; ++i)
    EXPECT_EQ(scene->ZeigerTable[i].Position, table[i].Position);
  EXPECT_EQ(scene->MouseMode, core::TMouseMode::AddTarget);
  EXPECT_EQ(scene->SelectedIndex, -1);
  const std::int32_t phase = scene->PhaseCount;
  EXPECT_GE(phase, box.phaseClose);  // no reset when the box closed
  EXPECT_TRUE(WaitForPhase(phase + 1));
}

}  // namespace
}  // namespace qt_test
