#include "platform/qt/drawing_area.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "platform/qt/event_trace.h"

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

}  // namespace

TDrawingArea::TDrawingArea(TForm& form, QWidget* parent)
    : QWidget(parent), form_(form), grid_(PixelGridFor(devicePixelRatioF())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // moves with no button held reach FormMouseMove too
  setFocusPolicy(Qt::NoFocus);
  UpdateCursor();
}

QRect TDrawingArea::ToLogical(const TRect& canvasRect) const {
  const TRect r = LogicalRectCovering(canvasRect, grid_);
  return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

TRect TDrawingArea::ToCanvas(const QRect& logicalRect) const {
  return CanvasRectCovering(logicalRect.left(), logicalRect.top(), logicalRect.right() + 1,
                            logicalRect.bottom() + 1, grid_);
}

void TDrawingArea::ShowCanvasChanges() {
  const TRect dirty = form_.Canvas.TakeDirtyRect();
  if (!dirty.IsEmpty()) update(ToLogical(dirty));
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
  const TCanvas& canvas = form_.Canvas;
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);  // beyond the image, if rounding leaves any
  const QImage image(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                     canvas.Width() * 4, QImage::Format_RGB32);
  // No smoothing: each canvas pixel becomes WholeScale x WholeScale device pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& logical : event->region()) {
    TRect source = ToCanvas(logical);
    source.Right = std::min(source.Right, canvas.Width());
    source.Bottom = std::min(source.Bottom, canvas.Height());
    if (source.IsEmpty()) continue;
    const double k = grid_.CanvasPerLogical;
    const QRectF target(source.Left / k, source.Top / k, (source.Right - source.Left) / k,
                        (source.Bottom - source.Top) / k);
    painter.drawImage(
        target, image,
        QRectF(source.Left, source.Top, source.Right - source.Left, source.Bottom - source.Top));
  }
}

void TDrawingArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitCanvas();
}

void TDrawingArea::FitCanvas() {
  grid_ = PixelGridFor(devicePixelRatioF());
  const TRect size = CanvasRectCovering(0, 0, width(), height(), grid_);
  if (size.Right != form_.Canvas.Width() || size.Bottom != form_.Canvas.Height()) {
    form_.SetClientSize(size.Right, size.Bottom);
    update();
  }
}

void TDrawingArea::mousePressEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  if (!button) return;
  const QPointF p = event->position();
  form_.MouseDown(*button, NoShift, CanvasPixelAt(p.x(), grid_), CanvasPixelAt(p.y(), grid_));
  ShowCanvasChanges();
  TraceEvent("press");
}

// During a drag Qt keeps sending moves to the widget that took the press,
// also beyond its edges: the coordinates are passed on as they are.
void TDrawingArea::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  form_.MouseMove(NoShift, CanvasPixelAt(p.x(), grid_), CanvasPixelAt(p.y(), grid_));
  ShowCanvasChanges();
}

void TDrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  if (!button) return;
  const QPointF p = event->position();
  form_.MouseUp(*button, NoShift, CanvasPixelAt(p.x(), grid_), CanvasPixelAt(p.y(), grid_));
  ShowCanvasChanges();
  TraceEvent("release");
}

}  // namespace platform::qt
