// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both programs' real windows on an X server: what the ticks put past Qt's
// backing store is, on the screen, exactly what Qt paints for the drawing
// (the canvas at the zoom, the panel and the keyboard cursor over it), also
// after the window was covered and shown again.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/display/zoom.h"
#include "tests/qt/program_window.h"

namespace qt_test {
namespace {

// The bq_qt library says whether it was built with its X11 path.
constexpr bool PutsPastQt = BQ_QT_X11 != 0;
// The longest wait for a complete map; it ends as soon as the map is.
constexpr int MapWaitMs = 60000;

template <typename TProgram>
class X11Picture : public ProgramWindow<TProgram> {
 protected:
  void SetUp() override {
    ProgramWindow<TProgram>::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->window));
    // A source and targets around the panel's place, their chains reaching into it.
    this->ClickAt(Qt::LeftButton, QPoint(100, 420));
    for (const QPoint target : {QPoint(300, 300), QPoint(560, 200), QPoint(420, 460)})
      this->ClickAt(Qt::RightButton, target);
  }

  // Waits for ticks that put the picture past Qt, where Qt's own copy is
  // older; a host built without its X11 path sends them through Qt's
  // backing store, whose pixels must be the same.
  void AwaitPutTicks() {
    ASSERT_EQ(this->Area().PutsDirectly(), PutsPastQt)
        << (PutsPastQt ? "the ticks go through Qt's backing store" : "no X11 path was built");
    ASSERT_TRUE(this->WaitForPhase(this->scene->PhaseCount + 3));
  }

  // The zoom keys until the picture is at `quarters` quarter steps, and the
  // window grown around the canvas, which keeps its size (device pixels).
  bool ZoomTo(int quarters) {
    for (int step = 0; step < 16 && this->Area().ZoomQuarters() != quarters; ++step)
      QTest::keyClick(this->window,
                      this->Area().ZoomQuarters() < quarters ? Qt::Key_Plus : Qt::Key_Minus,
                      Qt::ControlModifier);
    if (this->Area().ZoomQuarters() != quarters) return false;
    const QSize picture(platform::ShownLength(this->form->ClientWidth(), quarters),
                        platform::ShownLength(this->form->ClientHeight(), quarters));
    return QTest::qWaitFor([&] {
      const double d = this->Area().devicePixelRatioF();
      return this->Area().width() * d >= picture.width() &&
             this->Area().height() * d >= picture.height();
    });
  }

  // The drawing area's pixels on the screen, read back from the X server
  // on Qt's connection, after everything the program sent.
  QImage OnScreen() const {
    const QPoint at = this->Area().mapTo(this->window, QPoint(0, 0));
    return this->window->screen()
        ->grabWindow(this->window->winId(), at.x(), at.y(), this->Area().width(),
                     this->Area().height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // What Qt paints for the drawing area now, its child controls included.
  QImage PaintedByQt() const {
    return this->Area().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Pixels where the screen differs from what Qt paints; -1 for another size.
  std::int64_t WrongPixels() const {
    const QImage screen = OnScreen(), painted = PaintedByQt();
    if (screen.size() != painted.size()) return -1;
    std::int64_t wrong = 0;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        wrong += (screen.pixel(x, y) & 0xffffff) != (painted.pixel(x, y) & 0xffffff);
    return wrong;
  }
};

using X11Programs = testing::Types<Brisel, Quarnet>;
TYPED_TEST_SUITE(X11Picture, X11Programs);

// Zoom 1 puts the drawn rectangles as they are, the others the changed
// parts scaled by the shared scaler, a whole and a fractional factor (in
// device pixels: at a device pixel ratio of 2 the window starts at 2).
TYPED_TEST(X11Picture, TicksShowTheCanvasAtEveryZoom) {
  for (const int quarters : {4, 6, 12}) {
    ASSERT_TRUE(this->ZoomTo(quarters)) << "zoom " << quarters / 4.0;
    this->AwaitPutTicks();
    EXPECT_EQ(this->WrongPixels(), 0) << "zoom " << quarters / 4.0;
  }
}

// Ten targets, beside and below the panel too: more drawn rectangles than
// the canvas keeps apart; and one of them across the panel.
TYPED_TEST(X11Picture, PanelAndKeyboardCursorStayOverThePicture) {
  for (int i = 4; i <= 10; ++i)
    this->ClickAt(Qt::RightButton, QPoint(60 + 65 * i % 700, 40 + (i * 97) % 450));
  this->ClickMenu("Info");
  this->Area().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&this->Area(), Qt::Key_1);  // the cursor onto target 1 and its chain
  ASSERT_TRUE(this->PanelWidget().isVisible());
  ASSERT_TRUE(this->Area().KeyCursorShown());
  // A line straight across the panel: the canvas leaves the panel's pixels
  // alone, but the line's parts on either side join into one dirty
  // rectangle, which the next tick takes.
  platform::TCanvas& canvas = this->form->Canvas;
  const platform::TRect under = this->panel->BoundsRect();
  canvas.Pen.Color = platform::clRed;
  canvas.MoveTo(0, (under.Top + under.Bottom) / 2);
  canvas.LineTo(canvas.Width(), (under.Top + under.Bottom) / 2);
  this->AwaitPutTicks();
  EXPECT_EQ(this->WrongPixels(), 0);
  // At one device pixel to a logical one the ticks under the cursor are put
  // with it painted in: Qt paints nothing for them.
  if (!PutsPastQt || this->Area().devicePixelRatioF() != 1) return;
  const std::int64_t painted = this->Area().PixelCounts().Painted;
  ASSERT_TRUE(this->WaitForPhase(this->scene->PhaseCount + 3));
  EXPECT_EQ(this->Area().PixelCounts().Painted, painted);
  EXPECT_EQ(this->WrongPixels(), 0);
}

// With the intensity map under the canvas and without it, at each zoom:
// every changed pixel a tick puts is composed once over the map, or copied
// once from the canvas without it, never both (composing all changes into
// the shown copy and then copying them out of it is a second pass, and
// composing the whole picture a pass over far more pixels), and the screen
// is what Qt paints.
TYPED_TEST(X11Picture, TicksPassEachChangedPixelOnceWithAndWithoutTheMap) {
  this->Clock().stop();  // ticks by hand, as the clock sends them, with no paint between
  for (const bool mapShown : {true, false}) {
    this->window->Dispatch(nullptr, [&] { this->program->SetIntensityShown(mapShown); });
    for (const int quarters : {4, 6, 12}) {
      ASSERT_TRUE(this->ZoomTo(quarters)) << "zoom " << quarters / 4.0;
      // A canvas of another size (at a device pixel ratio of 2) has its map
      // computed anew: well under a second natively, seconds for Quarnet's
      // under the sanitizers on a busy machine.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !this->program->StepUnderlay(); }, MapWaitMs));
      ASSERT_EQ(this->program->Underlay().Shown, mapShown);
      QApplication::processEvents();  // the paints of the new size
      ASSERT_EQ(this->Area().PutsDirectly(), PutsPastQt);
      const auto before = this->Area().PixelCounts();
      for (int tick = 0; tick < 5; ++tick)
        this->window->Dispatch(
            "tick", [&] { this->timer->Fire(); }, platform::qt::TDrawingArea::TPaint::Now);
      const auto after = this->Area().PixelCounts();
      const std::int64_t changed = after.Changed - before.Changed;
      const std::int64_t composed = after.Composed - before.Composed;
      const std::int64_t copied = after.Copied - before.Copied;
      const std::string where =
          (mapShown ? "map, zoom " : "no map, zoom ") + std::to_string(quarters / 4.0);
      EXPECT_GT(changed, 0) << where;
      if (PutsPastQt && mapShown) {
        EXPECT_EQ(composed, changed) << where;
        EXPECT_EQ(copied, 0) << where;
      } else if (PutsPastQt) {
        EXPECT_EQ(composed, 0) << where;
        // Scaled by the put, the canvas's pixels are read without a copy.
        EXPECT_EQ(copied, quarters % 4 == 0 ? changed : 0) << where;
      }
      EXPECT_EQ(this->WrongPixels(), 0) << where;
    }
  }
}

// Without a window manager's compositing, a window shown again is told to
// paint what was covered: Qt then flushes its backing store.
TYPED_TEST(X11Picture, AWindowShownAgainShowsTheTicksPutPastQt) {
  this->AwaitPutTicks();
  this->Clock().stop();  // nothing changes the picture from here on
  QWidget cover;
  cover.setWindowFlag(Qt::FramelessWindowHint);
  cover.setGeometry(this->window->geometry());
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  cover.hide();
  EXPECT_TRUE(QTest::qWaitFor([&] { return this->WrongPixels() == 0; }))
      << this->WrongPixels() << " pixels wrong";
}

}  // namespace
}  // namespace qt_test
