// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both programs' real windows: what they share in layout, activation, panel,
// menu, mouse and painting.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "tests/qt/program_window.h"

namespace qt_test {
namespace {

using platform::TRect;

template <typename TProgram>
using BothWindows = ProgramWindow<TProgram>;
using WindowPrograms = testing::Types<Brisel, Quarnet>;
TYPED_TEST_SUITE(BothWindows, WindowPrograms);

// A spot on the drawing area below the panel and away from StartPoint (100, 100).
constexpr QPoint Open{300, 420};

TYPED_TEST(BothWindows, OpensAsDesignedAndResetsBeforeTheFirstTick) {
  EXPECT_EQ(this->window->windowTitle(), TypeParam::Caption);
  // Offscreen there is no frame: the window itself has the outer size.
  EXPECT_EQ(this->window->frameGeometry(), QRect(TypeParam::Place, QSize(827, 595)));
  EXPECT_EQ(this->form->Width, 827);
  EXPECT_EQ(this->form->Height, 595);
  // The window icon comes compiled in at every size from 16 to 256 pixels.
  const QList<QSize> iconSizes = this->window->windowIcon().availableSizes();
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
    EXPECT_TRUE(iconSizes.contains(QSize(side, side))) << side << " of " << iconSizes.size();

  QStringList captions;
  for (QAction* action : this->window->menuBar()->actions()) {
    captions << action->text();
    EXPECT_TRUE(action->shortcut().isEmpty());
  }
  EXPECT_EQ(captions, TypeParam::MenuBar());

  const TRect area = this->Area().ToCanvas(this->Area().rect());
  EXPECT_EQ(this->form->ClientWidth(), area.Right);
  EXPECT_EQ(this->form->ClientHeight(), area.Bottom);
  EXPECT_GT(this->form->ClientHeight(), 400);

  auto& panel = dynamic_cast<QPlainTextEdit&>(this->PanelWidget());
  EXPECT_FALSE(panel.isVisible());
  EXPECT_TRUE(panel.isReadOnly());
  EXPECT_EQ(panel.toPlainText(), TypeParam::PanelText());
  EXPECT_EQ(panel.palette().color(QPalette::Base), QColor(255, 255, 0));
  auto& label = dynamic_cast<QLabel&>(*this->window->ControlWidget(*this->program->TextLambda));
  EXPECT_FALSE(label.isVisible());
  EXPECT_EQ(label.text(), QString::fromUtf8("Wellenlänge"));

  // The showing is the first activation: the scene is reset and the timer
  // runs before the loop has handled a single tick.
  EXPECT_TRUE(this->scene->IsReset);
  EXPECT_EQ(this->scene->PhaseCount, 0);
  EXPECT_TRUE(this->Clock().isActive());
  EXPECT_EQ(this->Clock().interval(), 100);
  EXPECT_TRUE(this->IsCleared());
  ASSERT_TRUE(this->WaitForPhase(2));
}

TYPED_TEST(BothWindows, LaterActivationsKeepSceneAndPhase) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(this->window));
  this->ClickAt(Qt::RightButton, Open);
  ASSERT_TRUE(this->WaitForPhase(3));
  const core::TZeigerTable table = this->scene->ZeigerTable;

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  const std::int32_t phase = this->scene->PhaseCount;
  this->window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(this->window));

  EXPECT_TRUE(this->WaitForPhase(phase + 1));
  EXPECT_EQ(this->TargetCount(), 1);
  EXPECT_EQ(this->scene->ZeigerTable[1].Position, table[1].Position);
}

TYPED_TEST(BothWindows, InfoShowsPanelOverAnimationAndClickHidesAndClears) {
  // A target under the panel's place: its chain turns there with every tick.
  const TRect place = this->panel->BoundsRect();
  const QPoint under((place.Left + place.Right) / 2, place.Bottom / 2);
  this->ClickAt(Qt::LeftButton, Open);
  this->ClickAt(Qt::RightButton, under);
  ASSERT_TRUE(this->WaitForPhase(2));
  std::vector<std::uint32_t> seen = this->Pixels(place);
  ASSERT_TRUE(this->WaitForPhase(this->scene->PhaseCount + 1));
  ASSERT_NE(this->Pixels(place), seen) << "nothing moves under the panel's place";

  this->ClickMenu("Info");
  this->ClickMenu("Info");  // a second time changes nothing
  ASSERT_TRUE(this->PanelWidget().isVisible());
  const TRect shown = this->Area().ToCanvas(this->PanelWidget().geometry());
  EXPECT_EQ(this->form->Canvas.ExcludedRects(), std::vector<TRect>{shown});
  seen = this->Pixels(shown);
  const std::int32_t phase = this->scene->PhaseCount;
  ASSERT_TRUE(this->WaitForPhase(phase + 3));  // the animation goes on around it
  EXPECT_EQ(this->Pixels(shown), seen);

  bool clearedRightAfter = false;
  RunAfter(this->panel->OnClick, [&] { clearedRightAfter = this->IsCleared(); });
  auto& panel = dynamic_cast<QPlainTextEdit&>(this->PanelWidget());
  this->ClickAt(Qt::LeftButton, QPoint(40, 40), panel.viewport());
  EXPECT_FALSE(this->PanelWidget().isVisible());
  EXPECT_TRUE(this->form->Canvas.ExcludedRects().empty());
  EXPECT_TRUE(clearedRightAfter);
  EXPECT_TRUE(this->scene->IsReset);
  EXPECT_GE(this->scene->PhaseCount, phase + 3);
}

TYPED_TEST(BothWindows, NeuStartenResetsAndKeepsShownPanel) {
  this->ClickAt(Qt::RightButton, Open);
  this->ClickMenu("Info");
  ASSERT_TRUE(this->WaitForPhase(3));
  ASSERT_EQ(this->TargetCount(), 1);

  std::int32_t phaseRightAfter = -1;
  RunAfter(this->program->MenNeu->OnClick, [&] { phaseRightAfter = this->scene->PhaseCount; });
  this->ClickMenu("Neu starten");
  EXPECT_EQ(phaseRightAfter, 0);
  EXPECT_EQ(this->TargetCount(), 0);
  EXPECT_TRUE(this->PanelWidget().isVisible());
  EXPECT_TRUE(this->Clock().isActive());
  EXPECT_TRUE(this->WaitForPhase(1));
}

TYPED_TEST(BothWindows, MouseReachesFormOutsidePanelAlsoBeyondTheEdges) {
  this->ClickAt(Qt::RightButton, Open);
  const QPoint onTarget = Open + QPoint(1, 1);  // a move needs a new position
  this->MoveMouse(onTarget);
  EXPECT_EQ(this->form->Tag, 1);
  EXPECT_EQ(this->Area().cursor().shape(), Qt::CrossCursor);

  // A drag carries the target out of the window: the drawing area holds the
  // grab and gets the moves, with coordinates beyond it.
  this->Press(Qt::LeftButton, onTarget);
  this->MoveMouse(QPoint(-25, 900));
  EXPECT_EQ(this->scene->ZeigerTable[1].Position, (platform::TPoint{-25, 900}));
  this->Release(Qt::LeftButton, QPoint(-30, 910));
  EXPECT_EQ(this->scene->ZeigerTable[1].Position, (platform::TPoint{-30, 910}));
  this->MoveMouse(Open);
  EXPECT_EQ(this->form->Tag, 0);
  EXPECT_EQ(this->Area().cursor().shape(), Qt::ArrowCursor);

  // Over the shown panel nothing reaches the form: the move would clear
  // Tag, the right click would delete the target under Tag.
  const QPoint second(500, 450);
  this->ClickAt(Qt::RightButton, second);
  this->MoveMouse(second + QPoint(1, 0));
  ASSERT_EQ(this->form->Tag, 2);
  this->ClickMenu("Info");
  auto& panel = dynamic_cast<QPlainTextEdit&>(this->PanelWidget());
  this->ClickAt(Qt::RightButton, QPoint(60, 60), panel.viewport());
  this->ClickAt(Qt::RightButton, QPoint(1, 1), &panel);  // on its border
  EXPECT_EQ(this->form->Tag, 2);
  EXPECT_EQ(this->TargetCount(), 2);
}

// Calls back for each event of one kind that reaches the watched object,
// before the object handles it.
class EventWatcher : public QObject {
 public:
  EventWatcher(QObject& watched, QEvent::Type type, std::function<void()> seen)
      : type_(type), seen_(std::move(seen)) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) seen_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> seen_;
};

// A tick's drawing is painted within the timer's own event, not in a later
// pass of the event loop: one wake-up a tick, not two.
TYPED_TEST(BothWindows, TickPaintsWithinItsTimerEvent) {
  this->ClickAt(Qt::LeftButton, QPoint(150, 300));
  this->ClickAt(Qt::RightButton, Open);
  ASSERT_TRUE(this->WaitForPhase(2));
  int paints = 0, paintsBeforeTick = 0;
  std::vector<int> paintedInTick;
  EventWatcher paint(this->Area(), QEvent::Paint, [&] { ++paints; });
  EventWatcher tickStart(this->Clock(), QEvent::Timer, [&] { paintsBeforeTick = paints; });
  // Connected after the window's tick handler: runs right after it. The
  // connection ends with tickEnd, before the counts it writes go out of scope.
  QObject tickEnd;
  QObject::connect(&this->Clock(), &QTimer::timeout, &tickEnd,
                   [&] { paintedInTick.push_back(paints - paintsBeforeTick); });
  ASSERT_TRUE(this->WaitForPhase(this->scene->PhaseCount + 3));
  ASSERT_GE(paintedInTick.size(), 3u);
  for (int painted : paintedInTick) EXPECT_EQ(painted, 1);
}

// Every device pixel shows its canvas pixel: a whole enlargement, no smoothing.
TYPED_TEST(BothWindows, PaintShowsCanvasPixelsUnsmoothed) {
  this->ClickAt(Qt::LeftButton, QPoint(150, 300));
  this->ClickAt(Qt::RightButton, Open);
  ASSERT_TRUE(this->WaitForPhase(3));
  const QImage shot = this->Area().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const platform::TCanvas& canvas = this->form->Canvas;
  const double ratio = this->Area().devicePixelRatioF();
  const int scale = std::max(1, static_cast<int>(std::floor(ratio)));
  ASSERT_EQ(scale * 4, this->Area().ZoomQuarters());
  if (ratio != scale) GTEST_SKIP() << "fractional device pixel ratio " << ratio;
  ASSERT_EQ(shot.width(), canvas.Width() * scale);
  ASSERT_EQ(shot.height(), canvas.Height() * scale);
  std::int64_t wrong = 0, coloured = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const std::uint32_t want = canvas.Pixel(x / scale, y / scale);
      wrong += (shot.pixel(x, y) & 0xFFFFFF) != want;
      coloured += want == platform::clGreen || want == platform::clRed;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(coloured, 0);
}

}  // namespace
}  // namespace qt_test
