// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Zoom, full screen and the menu bar from the keyboard on the real windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "platform/display/zoom.h"
#include "platform/qt/zoom_controller.h"
#include "tests/qt/program_window.h"

namespace qt_test {
namespace {

using platform::TPoint;
using QuarnetWindow = ProgramWindow<Quarnet>;

// Zooms with Ctrl+Plus / Ctrl+Minus until the drawing shows `quarters`.
void ZoomWithKeys(WindowDriver& driver, int quarters) {
  for (int step = 0; step < 16 && driver.Area().ZoomQuarters() != quarters; ++step)
    QTest::keyClick(driver.window,
                    driver.Area().ZoomQuarters() < quarters ? Qt::Key_Plus : Qt::Key_Minus,
                    Qt::ControlModifier);
  QCoreApplication::processEvents();
}

bool ScreenHolds(const WindowDriver& driver, int quarters) {
  const QRect avail = driver.window->screen()->availableGeometry();
  const double d = driver.window->devicePixelRatioF();
  return platform::ShownLength(827, quarters) <= avail.width() * d &&
         platform::ShownLength(595, quarters) <= avail.height() * d;
}

// A key as the window system delivers it to the focused window.
void PressKey(QWidget* target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// The drawing area's device pixels against the canvas scaled by the shared
// scaler with its top left at `at`, and white around it.
struct TShownPixels {
  std::int64_t PictureWrong = 0;
  std::int64_t Margin = 0;  // pixels beyond the picture
  std::int64_t MarginWrong = 0;
};

TShownPixels CompareShown(const WindowDriver& driver, int quarters, QPoint at) {
  const QImage shot = driver.Area().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const platform::TCanvas& canvas = driver.form->Canvas;
  const QRect picture(at, QSize(platform::ShownLength(canvas.Width(), quarters),
                                platform::ShownLength(canvas.Height(), quarters)));
  std::vector<std::uint32_t> want(static_cast<std::size_t>(picture.width()) * picture.height());
  platform::ScaleRect({canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()}, quarters,
                      {0, 0, picture.width(), picture.height()}, want.data(), picture.width());
  TShownPixels result;
  const QRect seen = picture.intersected(shot.rect());  // the rest cannot be right
  result.PictureWrong =
      std::int64_t{picture.width()} * picture.height() - std::int64_t{seen.width()} * seen.height();
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const std::uint32_t seen = shot.pixel(x, y) & 0xFFFFFF;
      if (picture.contains(x, y)) {
        const auto i = static_cast<std::size_t>(y - at.y()) * picture.width() +
                       static_cast<std::size_t>(x - at.x());
        result.PictureWrong += seen != want[i];
      } else {
        ++result.Margin;
        result.MarginWrong += seen != 0xFFFFFF;
      }
    }
  return result;
}

// Where the centre of a canvas pixel is shown, in the drawing area's pixels.
QPoint ShownAt(const WindowDriver& driver, TPoint p) {
  const QRect r = driver.Area().ToLogical({p.X, p.Y, p.X + 1, p.Y + 1});
  return r.center();
}

TEST_F(QuarnetWindow, ZoomKeysEnlargeThePictureByTheRuleAndClicksLandOnCanvasPixels) {
  if (!ScreenHolds(*this, 12)) GTEST_SKIP() << "the screen is too small for 3x";
  const std::int32_t width = form->Canvas.Width(), height = form->Canvas.Height();
  ClickAt(Qt::LeftButton, QPoint(150, 300));  // a source and its mirror target
  for (int quarters : {6, 8, 12}) {
    ZoomWithKeys(*this, quarters);
    ASSERT_EQ(Area().ZoomQuarters(), quarters);
    EXPECT_EQ(form->Canvas.Width(), width) << "the canvas keeps its pixels";
    EXPECT_EQ(form->Canvas.Height(), height);
    ASSERT_TRUE(WaitForPhase(scene->PhaseCount + 1));
    const TShownPixels shown = CompareShown(*this, quarters, {0, 0});
    EXPECT_EQ(shown.PictureWrong, 0) << "at " << quarters << " quarters";
    EXPECT_EQ(shown.MarginWrong, 0) << "at " << quarters << " quarters";
    if (quarters % 4 == 0) {  // a whole zoom repeats every canvas pixel
      const QImage shot = Area().grab().toImage().convertToFormat(QImage::Format_RGB32);
      std::int64_t blockWrong = 0;
      for (int y = 0; y < platform::ShownLength(height, quarters); ++y)
        for (int x = 0; x < platform::ShownLength(width, quarters); ++x)
          blockWrong += (shot.pixel(x, y) & 0xFFFFFF) !=
                        form->Canvas.Pixel(x * 4 / quarters, y * 4 / quarters);
      EXPECT_EQ(blockWrong, 0) << "at " << quarters << " quarters";
    }

    // Test clicks fall on whole logical pixels: at a fractional device pixel
    // ratio not every canvas pixel lies under one.
    const double ratio = window->devicePixelRatioF();
    if (ratio != std::floor(ratio)) continue;
    for (const TPoint p : {TPoint{0, 0}, TPoint{123, 77}, TPoint{width - 1, height - 1}}) {
      ClickAt(Qt::LeftButton, ShownAt(*this, p));
      EXPECT_EQ(scene->ZeigerTable[0].Position, p) << "at " << quarters << " quarters";
    }
  }
  QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Area().ZoomQuarters(), window->Zoom().StartQuarters());
}

TEST_F(QuarnetWindow, F11ShowsTheCanvasCentredAtTheLargestZoomThatFitsAndBack) {
  if (!ScreenHolds(*this, 6)) GTEST_SKIP() << "the screen is too small for full screen above 1x";
  const std::int32_t width = form->Canvas.Width(), height = form->Canvas.Height();
  const int before = Area().ZoomQuarters();
  PressKey(window, Qt::Key_F11);
  // Full screen once the window covers the screen and its drawing area the window.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return window->isFullScreen() && window->geometry() == window->screen()->geometry() &&
               Area().width() == window->width();
      },
      5000));
  const double d = window->devicePixelRatioF();
  const QRect screen = window->screen()->geometry();
  const int quarters = Area().ZoomQuarters();
  EXPECT_LE(platform::ShownLength(width, quarters), screen.width() * d);
  EXPECT_LE(platform::ShownLength(height, quarters) + window->menuBar()->height() * d,
            screen.height() * d);
  if (quarters < platform::MaxZoomQuarters) {
    EXPECT_GT(platform::ShownLength(height, quarters + 1), Area().height() * d - 1)
        << "a larger zoom would have fitted";
  }
  EXPECT_EQ(form->Canvas.Width(), width);
  EXPECT_EQ(form->Canvas.Height(), height);
  // Centred: equal margins left and right, and a click still lands exactly.
  const QRect shown = Area().ToLogical({0, 0, width, height});
  EXPECT_LE(std::abs(shown.left() - (Area().width() - 1 - shown.right())), 1);
  // The margins are white, the picture is the canvas at the zoom.
  const TShownPixels pixels =
      CompareShown(*this, quarters, {qRound(shown.left() * d), qRound(shown.top() * d)});
  EXPECT_GT(pixels.Margin, 0);
  EXPECT_EQ(pixels.MarginWrong, 0);
  EXPECT_EQ(pixels.PictureWrong, 0);
  ClickAt(Qt::LeftButton, ShownAt(*this, {200, 100}));
  EXPECT_EQ(scene->ZeigerTable[0].Position, (TPoint{200, 100}));

  PressKey(window, Qt::Key_F11);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !window->isFullScreen() && Area().ZoomQuarters() == before; }, 5000));
  EXPECT_EQ(Area().ZoomQuarters(), before);
  EXPECT_EQ(form->Canvas.Width(), width);
}

// Run on a 1920 x 1080 screen with QT_SCALE_FACTOR=2 (see CMakeLists.txt):
// 2x would not fit, the window starts at the largest zoom that does.
TEST_F(QuarnetWindow, WindowNeverExceedsTheAvailableScreenArea) {
  if (window->Zoom().StartQuarters() == platform::MinZoomQuarters && !ScreenHolds(*this, 4))
    GTEST_SKIP() << "screen smaller than the window at 1x";
  const QRect avail = window->screen()->availableGeometry();
  auto fits = [&] {
    QCoreApplication::processEvents();
    return avail.contains(window->frameGeometry());
  };
  EXPECT_TRUE(fits()) << "at start, " << window->Zoom().StartQuarters() << " quarters";
  for (int i = 0; i < 14; ++i) QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_TRUE(fits()) << "zoomed in to " << Area().ZoomQuarters() << " quarters";
}

TEST_F(QuarnetWindow, F10OpensTheMenuBarAndReturnOnInfoShowsThePanel) {
  PressKey(window, Qt::Key_F10);
  QMenuBar* bar = window->menuBar();
  ASSERT_EQ(bar->activeAction(), bar->actions().front());
  QTest::keyClick(bar, Qt::Key_Right);
  ASSERT_EQ(bar->activeAction()->text(), QString("Info"));
  QTest::keyClick(bar, Qt::Key_Return);
  EXPECT_TRUE(PanelWidget().isVisible());
  EXPECT_TRUE(panel->Visible);
}

}  // namespace
}  // namespace qt_test
