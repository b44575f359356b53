// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Touch on the real window: tap, long press, drag, and the long press's hint.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPointingDevice>
#include <QTest>
#include <QTranslator>

#include "platform/qt/touch_gestures.h"
#include "platform/qt/translations.h"
#include "tests/qt/program_window.h"

namespace qt_test {
namespace {

using platform::TPoint;
using BriselTouch = ProgramWindow<Brisel>;

// Created at the first call and shared by all tests here, so that press, move and release come
// from one and the same device.
QPointingDevice* TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

void Tap(WindowDriver& d, QPoint p) {
  // The event is sent when the temporary sequence is destroyed at the end of the statement. Press
  // and release therefore need a statement each; chained, they would travel in one event.
  QTest::touchEvent(d.window, TouchScreen()).press(0, p, &d.Area());
  QTest::touchEvent(d.window, TouchScreen()).release(0, p, &d.Area());
}

// The gestures' clock, moved by the tests: a long press fires when they say.
std::int64_t fakeNow = 0;

void UseFakeClock(WindowDriver& d) {
  // Has to be in place before the press, so that the start of the press and the later RunDue are
  // measured on the same clock. fakeNow is not set back between tests; only differences count.
  d.Area().Touch().SetClock([] { return fakeNow; });
}

// The time of a long press passes on the gestures' clock.
void PassLongPress(WindowDriver& d) {
  fakeNow += platform::qt::TTouchGestures::LongPressMs;
  // Looks for a due long press at once, without waiting for a real timer.
  d.Area().Touch().RunDue();
}

// Holds a finger still past the long press; probe runs while it is pending.
void LongPress(WindowDriver& d, QPoint p, const std::function<void()>& whilePending = {}) {
  UseFakeClock(d);
  QTest::touchEvent(d.window, TouchScreen()).press(0, p, &d.Area());
  if (whilePending) whilePending();
  // A failed ASSERT leaves only this helper, with the finger still down; the calling test goes on.
  ASSERT_TRUE(d.Area().PressHint()) << "pending";
  fakeNow += platform::qt::TTouchGestures::LongPressMs - 1;
  d.Area().Touch().RunDue();
  ASSERT_TRUE(d.Area().PressHint()) << "a millisecond early: still pending";
  // Adds a full LongPressMs to the LongPressMs - 1 already passed, so the press is 2 * LongPressMs
  // - 1 old when it fires.
  PassLongPress(d);
  // The hint goes when the long press has fired.
  ASSERT_FALSE(d.Area().PressHint());
  EXPECT_FALSE(d.Area().Touch().TimerArmed());
  // Lifting the finger after the long press must not count as a tap as well; the first test checks
  // this by the source staying where it was.
  QTest::touchEvent(d.window, TouchScreen()).release(0, p, &d.Area());
}

TEST_F(BriselTouch, TapSetsSourceLongPressAddsAndDeletesDragMovesATarget) {
  Tap(*this, QPoint(150, 300));
  EXPECT_EQ(scene->ZeigerTable[0].Position, (TPoint{150, 300}));
  EXPECT_EQ(scene->ZeigerTable[0].Kind, core::TZeigerKind::Source);

  LongPress(*this, QPoint(400, 420));
  ASSERT_EQ(TargetCount(), 1);
  EXPECT_EQ(scene->ZeigerTable[1].Position, (TPoint{400, 420}));
  EXPECT_EQ(scene->ZeigerTable[0].Position, (TPoint{150, 300})) << "the source stays";

  // A small wobble is still a press in place; a longer way drags.
  QTest::touchEvent(window, TouchScreen()).press(0, QPoint(401, 420), &Area());
  // Two pixels across and one down from the press, which is still no drag. The next move, 59
  // across and 40 up, is one.
  QTest::touchEvent(window, TouchScreen()).move(0, QPoint(403, 421), &Area());
  QTest::touchEvent(window, TouchScreen()).move(0, QPoint(460, 380), &Area());
  // Checked before the finger lifts: the target follows during the drag. It sits exactly under the
  // finger, although the press was one pixel beside it.
  EXPECT_EQ(scene->ZeigerTable[1].Position, (TPoint{460, 380}));
  QTest::touchEvent(window, TouchScreen()).move(0, QPoint(500, 350), &Area());
  QTest::touchEvent(window, TouchScreen()).release(0, QPoint(500, 350), &Area());
  EXPECT_EQ(scene->ZeigerTable[1].Position, (TPoint{500, 350}));
  EXPECT_EQ(scene->ZeigerTable[0].Position, (TPoint{150, 300}));
  EXPECT_EQ(TargetCount(), 1);

  // The same gesture that added a target on an empty spot deletes it when it lands on one.
  LongPress(*this, QPoint(500, 350));
  EXPECT_EQ(TargetCount(), 0);
}

TEST_F(BriselTouch, TwoFingersCancelAndATouchMovedFromAnEmptySpotDoesNothing) {
  Tap(*this, QPoint(150, 300));
  QTest::touchEvent(window, TouchScreen()).press(0, QPoint(300, 300), &Area());
  // An event lists all fingers on the screen, so the first is named as stationary while the second
  // comes down.
  QTest::touchEvent(window, TouchScreen()).stationary(0).press(1, QPoint(350, 300), &Area());
  QTest::touchEvent(window, TouchScreen())
      .release(0, QPoint(300, 300), &Area())
      .release(1, QPoint(350, 300), &Area());
  UseFakeClock(*this);
  QTest::touchEvent(window, TouchScreen()).press(0, QPoint(300, 200), &Area());
  QTest::touchEvent(window, TouchScreen()).move(0, QPoint(360, 240), &Area());
  EXPECT_FALSE(Area().Touch().TimerArmed()) << "no long press after a move";
  // The time passes once with the finger down and once after it is lifted; a press still pending
  // in either state would add a target and break the count below.
  PassLongPress(*this);
  QTest::touchEvent(window, TouchScreen()).release(0, QPoint(360, 240), &Area());
  PassLongPress(*this);
  EXPECT_EQ(scene->ZeigerTable[0].Position, (TPoint{150, 300}));
  EXPECT_EQ(TargetCount(), 0);
}

// The hint is painted over the picture while the press is pending; the
// canvas below keeps every pixel.
TEST_F(BriselTouch, LongPressHintShowsOverThePictureAndLeavesTheCanvasAlone) {
  ASSERT_TRUE(WaitForPhase(2));
  window->Form().Canvas.TakeDirtyRect();
  const QPoint at(400, 420);
  bool hinted = false, canvasUntouched = false;
  std::int64_t differing = 0;
  // The probe only collects its findings in the variables outside; they are judged after the long
  // press has fired.
  LongPress(*this, at, [&] {
    hinted = Area().PressHint().has_value();
    const std::vector<std::uint32_t> before = Pixels({340, 360, 460, 480});
    // The same 120 by 120 square as Pixels reads, centred on the finger: 400 - 60 = 340 and 420 -
    // 60 = 360. Grabbing paints the area, hint included, into the image.
    const QImage shot =
        Area().grab(QRect(340, 360, 120, 120)).toImage().convertToFormat(QImage::Format_RGB32);
    // The mask drops the top byte, which an RGB32 image fills with 0xFF, so only the colours are
    // compared.
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x)
        differing += (shot.pixel(x, y) & 0xFFFFFF) != before[static_cast<std::size_t>(y) * 120 + x];
    canvasUntouched = Pixels({340, 360, 460, 480}) == before;
  });
  EXPECT_TRUE(hinted);
  EXPECT_GT(differing, 0) << "no hint on the screen";
  EXPECT_TRUE(canvasUntouched);
  EXPECT_FALSE(Area().PressHint().has_value()) << "the hint leaves with the press";
}

TEST(ToolkitTexts, GermanTranslationsOfQtsOwnTextsLoad) {
  // The language is passed in, so the result does not depend on the machine's own locale.
  ASSERT_TRUE(platform::qt::InstallToolkitTranslations(*QCoreApplication::instance(),
                                                       QLocale(QLocale::German)));
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QString("&Kopieren"));
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "Select All"),
            QString("Alles auswählen"));
  // Deleting a translator also takes it out of the application. Without this the German texts
  // would stay for the tests that run later in the same process; the last check shows that the
  // English text is back.
  for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) delete t;
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QString("&Copy"));
}

}  // namespace
}  // namespace qt_test
