// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/drawing_area.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/pointer_marks.h"
#include "platform/display/zoom.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/touch_gestures.h"
#include "platform/qt/x11_presenter.h"  // the presenter_ ends with the area

namespace platform::qt {

namespace {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

// The programs never look at the held keys and buttons.
constexpr TShiftState NoShift = 0;

// Ratios like 1.1 are not exact in binary: a product meant to be whole must
// not spill into the next pixel.
constexpr double Slack = 1e-9;
int FloorOf(double v) {
  return static_cast<int>(std::floor(v + Slack));
}
int CeilOf(double v) {
  return static_cast<int>(std::ceil(v - Slack));
}

// Touch arrives as touch events; the mouse events that a window system
// makes up from it would act a second time.
bool FromTouch(const QMouseEvent& event) {
  return event.pointingDevice() != nullptr &&
         event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

// Qt's raster engine hands the blend of an image more than about 95 rows
// high to its thread pool, some rows a thread. For the few small rectangles
// of a tick, waking those threads and waiting for them costs more than the
// copy: Quarnet at zoom 3 made some 70 futex calls a tick that way, 3 in
// strips of this height.
constexpr int RowsPerDraw = 64;

// Draws size device pixels of image from its pixel `from` to the widget's
// device pixel `at` (d device pixels a logical one), unscaled, in strips.
void DrawInStrips(QPainter& painter, QPoint at, const QImage& image, QPoint from, QSize size,
                  double d) {
  for (int y = 0; y < size.height(); y += RowsPerDraw) {
    const int rows = std::min(RowsPerDraw, size.height() - y);
    painter.drawImage(QRectF(at.x() / d, (at.y() + y) / d, size.width() / d, rows / d), image,
                      QRectF(from.x(), from.y() + y, size.width(), rows));
  }
}

}  // namespace

TDrawingArea::TDrawingArea(TForm& form, TDispatch dispatch, QWidget* parent)
    : QWidget(parent),
      form_(form),
      dispatch_(std::move(dispatch)),
      touch_(new TTouchGestures(*this)),
      panel_(dynamic_cast<TPanelExchange*>(&form)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMouseTracking(true);  // moves with no button held reach FormMouseMove too
  // Tab and a click give it the keyboard; the cursor shows only once a key is used.
  setFocusPolicy(Qt::StrongFocus);
  UpdateCursor();
}

TDrawingArea::~TDrawingArea() {
  delete touch_;
}

void TDrawingArea::SetZoom(int quarters, bool fixedCanvas) {
  quarters_ = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  fixedCanvas_ = fixedCanvas;
  // The canvas keeps its size: the window is resized around the new picture
  // and the canvas fits to it again when that resize arrives.
  update();
}

double TDrawingArea::WidgetScale() const {
  return quarters_ / (QuartersPerWhole * devicePixelRatioF());
}

// The picture: the canvas at the zoom, in device pixels.
QSize TDrawingArea::ShownSize() const {
  return {ShownLength(form_.Canvas.Width(), quarters_),
          ShownLength(form_.Canvas.Height(), quarters_)};
}

// In full screen the fixed canvas is centred; otherwise it starts top left.
QPoint TDrawingArea::PictureOffset() const {
  if (!fixedCanvas_) return {};
  const double d = devicePixelRatioF();
  const QSize picture = ShownSize();
  const int spareX = FloorOf(width() * d) - picture.width();
  const int spareY = FloorOf(height() * d) - picture.height();
  return {std::max(0, spareX / 2), std::max(0, spareY / 2)};
}

// The logical pixels that the picture covers whole.
QRect TDrawingArea::PictureInside() const {
  const double d = devicePixelRatioF();
  const QPoint o = PictureOffset();
  const QSize picture = ShownSize();
  return QRect(QPoint(CeilOf(o.x() / d), CeilOf(o.y() / d)),
               QPoint(FloorOf((o.x() + picture.width()) / d) - 1,
                      FloorOf((o.y() + picture.height()) / d) - 1));
}

QRect TDrawingArea::ToLogical(const TRect& canvasRect) const {
  const double d = devicePixelRatioF();
  const QPoint o = PictureOffset();
  const TRect s = ShownRectOf(canvasRect, quarters_);
  return QRect(QPoint(FloorOf((s.Left + o.x()) / d), FloorOf((s.Top + o.y()) / d)),
               QPoint(CeilOf((s.Right + o.x()) / d) - 1, CeilOf((s.Bottom + o.y()) / d) - 1));
}

TRect TDrawingArea::ToCanvas(const QRect& logicalRect) const {
  const double d = devicePixelRatioF();
  const QPoint o = PictureOffset();
  const TRect shown{FloorOf(logicalRect.left() * d) - o.x(), FloorOf(logicalRect.top() * d) - o.y(),
                    CeilOf((logicalRect.right() + 1) * d) - o.x(),
                    CeilOf((logicalRect.bottom() + 1) * d) - o.y()};
  return CanvasRectFor(shown, quarters_);
}

TPoint TDrawingArea::CanvasPointAt(const QPointF& logical) const {
  const double d = devicePixelRatioF();
  const QPoint o = PictureOffset();
  return {CanvasPixelAt(FloorOf(logical.x() * d) - o.x(), quarters_),
          CanvasPixelAt(FloorOf(logical.y() * d) - o.y(), quarters_)};
}

void TDrawingArea::ShowCanvasChanges(TPaint when) {
  const std::vector<TRect> changed = TakeCanvasChanges();
  if (changed.empty()) return;
  const TRect whole{0, 0, form_.Canvas.Width(), form_.Canvas.Height()};
  for (const TRect& rect : changed) pixelCounts_.Changed += AreaOf(IntersectionOf(rect, whole));
  // Put directly, the changed pixels are composed on their way to the
  // window; painted, PaintPicture composes what it paints.
  if (when == TPaint::Now && PutDirectly(changed)) return;
  QRegion region;
  for (const TRect& rect : changed) region += ToLogical(rect);
  if (region.isEmpty()) return;
  if (when == TPaint::Now)
    repaint(region);
  else
    update(region);
}

void TDrawingArea::UpdateCursor() {
  switch (form_.Cursor.Get()) {
    case crCross:
      setCursor(Qt::CrossCursor);
      break;
    case crArrow:
      setCursor(Qt::ArrowCursor);
      break;
    default:
      unsetCursor();
  }
}

void TDrawingArea::paintEvent(QPaintEvent* event) {
  ++pixelCounts_.Painted;
  QPainter painter(this);
  // White only beyond the picture: inside it every pixel is the picture's.
  for (const QRect& beyond : event->region() - PictureInside()) painter.fillRect(beyond, Qt::white);
  for (const QRect& logical : event->region()) PaintPicture(painter, logical);
  if (hint_ && event->rect().intersects(HintRect(*hint_))) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 120, 215), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(HintRect(*hint_).adjusted(3, 3, -3, -3));
  }
  PaintKeyCursor(painter);
}

bool TDrawingArea::KeyCursorShown() const {
  return keyboardInUse_ && hasFocus() && form_.KeyCursor().Shown;
}

// The ring around the cursor's pixels (platform/display/pointer_marks.h),
// dark blue on a white ring so that it shows on the grating and the
// pointers; while a target is carried, a second ring outside. A scene may
// put the cursor at the end of the 32-bit range; there the ring lies far
// outside the widget, and so it does once the point is held within +-2^24
// canvas pixels (at most 4x enlarged, beyond any screen), which keeps the
// offset and frame added in logical pixels well inside int.
QRect TDrawingArea::KeyCursorRect(TPoint at) const {
  constexpr int Frame = KeyCursorFrame, FarOff = 1 << 24;
  const TPoint held{std::clamp(at.X, -FarOff, FarOff), std::clamp(at.Y, -FarOff, FarOff)};
  return ToLogical(KeyCursorRing(held)).adjusted(-Frame, -Frame, Frame, Frame);
}

void TDrawingArea::PaintKeyCursor(QPainter& painter) {
  if (!KeyCursorShown()) return;
  constexpr int Frame = KeyCursorFrame;
  const QRect box =
      KeyCursorRect(form_.KeyCursor().Position).adjusted(Frame, Frame, -Frame, -Frame);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 3));
  painter.drawRect(box);
  painter.setPen(QPen(QColor(0, 60, 160), 1));
  painter.drawRect(box);
  if (form_.KeyCursor().Carrying) painter.drawRect(box.adjusted(-3, -3, 3, 3));
}

void TDrawingArea::UpdateKeyCursor() {
  if (shownKeyCursor_) update(*shownKeyCursor_);
  shownKeyCursor_.reset();
  if (!KeyCursorShown()) return;
  shownKeyCursor_ = KeyCursorRect(form_.KeyCursor().Position);
  update(*shownKeyCursor_);
}

void TDrawingArea::SetKeyboardInUse(bool inUse) {
  if (keyboardInUse_ == inUse) return;
  keyboardInUse_ = inUse;
  UpdateKeyCursor();
}

// Keys the form leaves (Tab, Ctrl+C, F10, ...) go on to the window.
void TDrawingArea::keyPressEvent(QKeyEvent* event) {
  const auto key = KeyCodeOf(*event);
  bool used = false;
  if (key && *key != VK_SHIFT) {
    SetKeyboardInUse(true);
    dispatch_("key", [&] { used = form_.KeyDown(*key, ShiftStateOf(*event)); });
  }
  if (used)
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void TDrawingArea::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    keyboardInUse_ = true;
  UpdateKeyCursor();
}

void TDrawingArea::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  UpdateKeyCursor();
}

// The enlarged pixels of the part of the picture under one logical
// rectangle, computed for that part only. At 1x on a 1x screen the canvas
// is shown as it is.
void TDrawingArea::PaintPicture(QPainter& painter, const QRect& logical) {
  const TCanvas& canvas = form_.Canvas;
  const double d = devicePixelRatioF();
  const QPoint o = PictureOffset();
  TRect shown{FloorOf(logical.left() * d) - o.x(), FloorOf(logical.top() * d) - o.y(),
              CeilOf((logical.right() + 1) * d) - o.x(),
              CeilOf((logical.bottom() + 1) * d) - o.y()};
  shown.Left = std::max(shown.Left, 0);
  shown.Top = std::max(shown.Top, 0);
  const QSize picture = ShownSize();
  shown.Right = std::min(shown.Right, picture.width());
  shown.Bottom = std::min(shown.Bottom, picture.height());
  if (shown.IsEmpty()) return;
  // Right after the tracker took the dirty rectangles its copy equals the
  // canvas everywhere: only a paint between a drawing and the next take
  // shows pixels that the copy does not hold yet.
  if (canvas.HasDirtyRects()) changes_.Shown(canvas, CanvasRectInside(shown, quarters_));
  ComposeUnderlay({CanvasRectFor(shown, quarters_)});
  const TImageIn image = Picture();
  const QSize size(shown.Right - shown.Left, shown.Bottom - shown.Top);
  const QPoint at(shown.Left + o.x(), shown.Top + o.y());
  // The picture is at device resolution already: no smoothing, no scaling.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (quarters_ == QuartersPerWhole) {
    const QImage whole(reinterpret_cast<const uchar*>(image.Bits), image.Width, image.Height,
                       image.Stride * 4, QImage::Format_RGB32);
    DrawInStrips(painter, at, whole, QPoint(shown.Left, shown.Top), size, d);
    return;
  }
  if (scaled_.width() < size.width() || scaled_.height() < size.height())
    scaled_ = QImage(size.expandedTo(scaled_.size()), QImage::Format_RGB32);
  auto* out = reinterpret_cast<std::uint32_t*>(scaled_.bits());
  const int stride = static_cast<int>(scaled_.bytesPerLine() / 4);
  ScaleRectAs<TPixelOrder::Xrgb>(image, quarters_, shown, out, stride);
  const QImage part(scaled_.constBits(), size.width(), size.height(), scaled_.bytesPerLine(),
                    QImage::Format_RGB32);
  DrawInStrips(painter, at, part, QPoint(0, 0), size, d);
}

QRect TDrawingArea::HintRect(const QPointF& centre) const {
  constexpr int Radius = 28;  // logical pixels: larger than a fingertip
  return QRect(centre.toPoint() - QPoint(Radius, Radius), QSize(2 * Radius + 1, 2 * Radius + 1));
}

void TDrawingArea::ShowPressHint(std::optional<QPointF> logical) {
  if (hint_) update(HintRect(*hint_));
  hint_ = logical;
  if (hint_) update(HintRect(*hint_));
}

void TDrawingArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitCanvas();
}

// The canvas holds the whole canvas pixels that fit into the widget.
void TDrawingArea::FitCanvas() {
  if (fixedCanvas_) return;
  const double d = devicePixelRatioF();
  const std::int32_t w = FloorOf(width() * d) * QuartersPerWhole / quarters_;
  const std::int32_t h = FloorOf(height() * d) * QuartersPerWhole / quarters_;
  if (w != form_.Canvas.Width() || h != form_.Canvas.Height()) {
    form_.SetClientSize(w, h);
    update();
  }
}

bool TDrawingArea::event(QEvent* event) {
  if (touch_->Handle(*event)) return true;
  const bool tab = event->type() == QEvent::KeyPress &&
                   (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                    static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
  const bool handled = QWidget::event(event);
  // Tab with nowhere else to go leaves the focus here: the keyboard is in use.
  if (tab && hasFocus()) SetKeyboardInUse(true);
  return handled;
}

void TDrawingArea::DeliverMove(TPoint at) {
  dispatch_(nullptr, [&] { form_.MouseMove(NoShift, at.X, at.Y); });
}

void TDrawingArea::DeliverPress(TMouseButton button, TPoint at) {
  dispatch_("press", [&] { form_.MouseDown(button, NoShift, at.X, at.Y); });
}

void TDrawingArea::DeliverRelease(TMouseButton button, TPoint at) {
  dispatch_("release", [&] { form_.MouseUp(button, NoShift, at.X, at.Y); });
}

void TDrawingArea::mousePressEvent(QMouseEvent* event) {
  SetKeyboardInUse(false);
  const auto button = ButtonOf(event->button());
  if (button && !FromTouch(*event)) DeliverPress(*button, CanvasPointAt(event->position()));
}

// During a drag Qt keeps sending moves to the widget that took the press,
// also beyond its edges: the coordinates are passed on as they are.
void TDrawingArea::mouseMoveEvent(QMouseEvent* event) {
  if (!FromTouch(*event)) DeliverMove(CanvasPointAt(event->position()));
}

void TDrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  if (button && !FromTouch(*event)) DeliverRelease(*button, CanvasPointAt(event->position()));
}

}  // namespace platform::qt
