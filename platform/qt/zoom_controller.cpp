// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/zoom_controller.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "platform/display/zoom.h"
#include "platform/qt/event_trace.h"
#include "platform/qt/form_window.h"
#include "platform/qt/memo_view.h"
#include "platform/qt/shortcut_keys.h"

namespace platform::qt {

namespace {

// Changes a window's zoom in quarter steps (4 is 1x) and refits the window around its canvas. The
// zoom itself lives in the drawing area and is read back through Quarters(); kept here are the
// desktop's scale, the starting zoom, the unscaled menu font and what full screen must restore.
// The zoom keys end in ZoomTo, which sets the zoom, rescales menus and controls, resizes the
// window and moves it back on screen. Qt's geometry is in logical pixels but shown canvas lengths
// are in device pixels, so the device pixel ratio converts between them.
constexpr double BaseDpi = 96.0;  // Qt's and the X desktops' scale 1

const QScreen& ScreenOf(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return screen ? *screen : *QGuiApplication::primaryScreen();
}

}  // namespace

TZoomController::TZoomController(TFormWindow& window) : QObject(&window), window_(window) {
  const QScreen& screen = ScreenOf(window);
  const double d = window.devicePixelRatioF();
  desktopQuarters_ = ZoomForDesktopScale(d * screen.logicalDotsPerInch() / BaseDpi);
  startQuarters_ = std::min(desktopQuarters_, LargestWindowedQuarters());
  // Taken before any scaling, since ScaleWidgets multiplies this font anew each time.
  menuFont_ = window.menuBar()->font();
  window.DrawingArea()->SetZoom(startQuarters_, false);
  InstallShortcuts();
}

int TZoomController::Quarters() const {
  return window_.DrawingArea()->ZoomQuarters();
}

int TZoomController::ControlDpi() const {
  const double dpi = ScreenOf(window_).logicalDotsPerInch() * window_.devicePixelRatioF();
  // The canvas is enlarged by the zoom afterwards, so the desktop's scale is divided out here. At
  // 192 dpi with a desktop zoom of 8 quarters this gives 192 * 4 / 8 = 96.
  return static_cast<int>(std::lround(dpi * QuartersPerWhole / desktopQuarters_));
}

double TZoomController::TextScale() const {
  // Relative to the desktop's zoom, not to 1x: at 12 quarters on a desktop of 8 the texts grow by
  // 1.5, and at 8 they keep Qt's own size.
  return static_cast<double>(Quarters()) / desktopQuarters_;
}

// The design's outer size, at the zoom, inside the screen's available area.
int TZoomController::LargestWindowedQuarters() const {
  const QRect avail = ScreenOf(window_).availableGeometry();
  const double d = window_.devicePixelRatioF();
  const QSize design = window_.DesignOuterSize();
  // Rounded down, so that a fraction of a device pixel never counts as room: 1366 logical pixels
  // at a ratio of 1.25 are 1707.5, taken as 1707.
  return LargestZoomFitting(design.width(), design.height(),
                            static_cast<std::int32_t>(std::floor(avail.width() * d)),
                            static_cast<std::int32_t>(std::floor(avail.height() * d)));
}

void TZoomController::InstallShortcuts() {
  auto bind = [this](TShortcut shortcut, void (TZoomController::*action)()) {
    window_.Shortcuts().On(shortcut, [this, action] {
      (this->*action)();
      TraceEvent("zoom");  // handled, also where the zoom could not change
    });
  };
  bind(TShortcut::ZoomIn, &TZoomController::ZoomIn);
  bind(TShortcut::ZoomOut, &TZoomController::ZoomOut);
  bind(TShortcut::ResetZoom, &TZoomController::ResetZoom);
  window_.Shortcuts().On(TShortcut::FullScreen, [this] { ToggleFullScreen(); });
}

// The window at the next step: the shown canvas plus frame and menu bar,
// which grow with the text, inside the screen's available area.
void TZoomController::ZoomIn() {
  if (fullScreen_) return;
  const int next = std::min(ZoomInStep(Quarters()), LargestWindowedQuarters());
  const TDrawingArea& area = *window_.DrawingArea();
  const double d = area.devicePixelRatioF();
  // The surroundings are measured at the present zoom, so the height above and below the canvas is
  // multiplied by this ratio. A menu bar and frame of 60 pixels count as 120 when going from 4 to
  // 8 quarters.
  const double grow = static_cast<double>(next) / Quarters();
  const QSize outer = window_.frameGeometry().size();
  const QRect avail = ScreenOf(window_).availableGeometry();
  const double w =
      ShownLength(area.Form().Canvas.Width(), next) / d + (outer.width() - area.width());
  const double h =
      ShownLength(area.Form().Canvas.Height(), next) / d + (outer.height() - area.height()) * grow;
  // A step that would not fit is dropped whole; no smaller step is tried.
  if (w <= avail.width() && h <= avail.height()) ZoomTo(next);
}

void TZoomController::ZoomOut() {
  if (!fullScreen_) ZoomTo(ZoomOutStep(Quarters()));
}

// Back to the zoom the window started with, the desktop's own.
void TZoomController::ResetZoom() {
  if (!fullScreen_) ZoomTo(startQuarters_);
}

// The canvas keeps its size: the drawing area becomes the canvas shown at
// the new zoom, and the window grows or shrinks around it.
void TZoomController::ZoomTo(int quarters) {
  TDrawingArea& area = *window_.DrawingArea();
  const TCanvas& canvas = area.Form().Canvas;
  if (quarters == Quarters()) return;
  // Measured before ScaleWidgets changes the menu font; a hidden bar counts as 0 both times.
  const int barBefore = window_.menuBar()->isVisible() ? window_.menuBar()->height() : 0;
  area.SetZoom(quarters, false);
  ScaleWidgets();
  // The size hint already follows the new font, while the bar's height may still be the old one
  // until the layout runs.
  const int barAfter = window_.menuBar()->isVisible() ? window_.menuBar()->sizeHint().height() : 0;
  const double d = area.devicePixelRatioF();
  // Rounded up, so that the last device pixel is not cut off: 1001 device pixels at a ratio of 2
  // need 501 logical ones.
  const int w = static_cast<int>(std::ceil(ShownLength(canvas.Width(), quarters) / d));
  const int h = static_cast<int>(std::ceil(ShownLength(canvas.Height(), quarters) / d));
  // Only differences are added, so whatever else the window holds keeps its size. An area going
  // from 640 to 800 wide takes a window of 660 to 820.
  window_.resize(window_.width() + w - area.width(),
                 window_.height() + h - area.height() + barAfter - barBefore);
  KeepInsideScreen();
}

void TZoomController::KeepInsideScreen() {
  const QRect avail = ScreenOf(window_).availableGeometry();
  const QRect frame = window_.frameGeometry();
  const QSize outer = frame.size() + (window_.size() - window_.geometry().size());
  // QRect's right() is the last column inside, hence the + 1. With columns 0 to 1919 available, a
  // frame 600 wide at 1500 moves to 1320. The outer max wins for a window wider than the screen,
  // whose left edge then stays visible.
  const int x = std::max(avail.left(), std::min(frame.left(), avail.right() + 1 - outer.width()));
  const int y = std::max(avail.top(), std::min(frame.top(), avail.bottom() + 1 - outer.height()));
  if (x != frame.left() || y != frame.top()) window_.move(x, y);
}

// Full screen shows the canvas as it is, centred, at the largest zoom at
// which it fits below the menu bar.
void TZoomController::ToggleFullScreen() {
  TDrawingArea& area = *window_.DrawingArea();
  if (fullScreen_) {
    fullScreen_ = false;
    window_.showNormal();
    window_.setGeometry(windowedGeometry_);
    area.SetZoom(windowedQuarters_, false);
    ScaleWidgets();
    return;
  }
  fullScreen_ = true;
  // Zoom and geometry are saved before either changes; the way back above restores exactly these.
  windowedQuarters_ = Quarters();
  windowedGeometry_ = window_.geometry();
  const QRect screen = ScreenOf(window_).geometry();
  const double d = area.devicePixelRatioF();
  const int bar = window_.menuBar()->isVisible() ? window_.menuBar()->height() : 0;
  const TCanvas& canvas = area.Form().Canvas;
  // The menu bar grows with the zoom as well.
  int quarters = MaxZoomQuarters;
  // Tries each quarter step downwards and stops at the smallest zoom even if that does not fit.
  // The bar's height is scaled from the present zoom: 24 pixels at 4 quarters count as 48 at 8.
  // The area's zoom must therefore stay untouched until the loop ends.
  while (quarters > MinZoomQuarters &&
         (ShownLength(canvas.Width(), quarters) > screen.width() * d ||
          ShownLength(canvas.Height(), quarters) + bar * d * quarters / Quarters() >
              screen.height() * d))
    --quarters;
  area.SetZoom(quarters, true);
  ScaleWidgets();
  window_.showFullScreen();
}

void TZoomController::ScaleWidgets() {
  // Starting from the saved font keeps repeated zooming from compounding the factors.
  QFont menuFont = menuFont_;
  menuFont.setPointSizeF(menuFont_.pointSizeF() * TextScale());
  window_.menuBar()->setFont(menuFont);
  for (QMenu* menu : window_.findChildren<QMenu*>()) menu->setFont(menuFont);
  TDrawingArea& area = *window_.DrawingArea();
  for (TControl* control : area.Form().Controls()) {
    QWidget* widget = window_.ControlWidget(*control);
    if (!widget) continue;
    // Places come from the control's canvas bounds each time, not from the widget's last geometry,
    // so rounding does not add up over several zooms.
    widget->setGeometry(area.ToLogical(control->BoundsRect()));
    if (auto* memo = dynamic_cast<TMemo*>(control))
      widget->setFont(FontFor(memo->Font, static_cast<int>(std::lround(std::abs(memo->Font.Height) *
                                                                       area.WidgetScale()))));
  }
}

}  // namespace platform::qt
