// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing_area.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/qt/key_codes.h"
#include "platform/qt/touch_gestures.h"
#include "platform/qt/x11_presenter.h"
#include "platform/zoom.h"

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

// A rectangle costs a paint call and a request to the window system, about
// as much as scaling and sending this many unchanged pixels more: the
// tracker's bands are joined within a dirty rectangle up to the first, and
// any two rectangles up to the second. Through Qt's backing store a
// rectangle costs a paint; put past it, only an X request (measured with
// ten targets at zoom 1.5 and 3: these joins took 5-20 % less CPU, program
// and X server together, than Qt's).
struct TJoinSlack {
  std::int64_t PerRectangle;
  std::int64_t PerRequest;
};
constexpr TJoinSlack ThroughQt{4096, 16384};
constexpr TJoinSlack PutPastQt{256, 1024};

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

// The parts of the rectangles outside the hole, at most four of each.
std::vector<QRect> Without(const std::vector<QRect>& rects, const QRect& hole) {
  std::vector<QRect> parts;
  for (const QRect& r : rects) {
    const QRect cut = r & hole;
    if (cut.isEmpty()) {
      parts.push_back(r);
      continue;
    }
    if (cut.top() > r.top()) parts.emplace_back(r.topLeft(), QPoint(r.right(), cut.top() - 1));
    if (cut.bottom() < r.bottom())
      parts.emplace_back(QPoint(r.left(), cut.bottom() + 1), r.bottomRight());
    if (cut.left() > r.left())
      parts.emplace_back(QPoint(r.left(), cut.top()), cut.bottomLeft() - QPoint(1, 0));
    if (cut.right() < r.right())
      parts.emplace_back(cut.topRight() + QPoint(1, 0), QPoint(r.right(), cut.bottom()));
  }
  return parts;
}

}  // namespace

TDrawingArea::TDrawingArea(TForm& form, TDispatch dispatch, QWidget* parent)
    : QWidget(parent),
      form_(form),
      dispatch_(std::move(dispatch)),
      touch_(new TTouchGestures(*this)) {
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
  if (when == TPaint::Now && PutDirectly(changed)) return;
  QRegion region;
  for (const TRect& rect : changed) region += ToLogical(rect);
  if (region.isEmpty()) return;
  if (when == TPaint::Now)
    repaint(region);
  else
    update(region);
}

// Where a canvas pixel is a device pixel and the presenter puts it, the
// rectangles drawn are shown as they are: a rectangle costs the X server
// little, and finding the changed pixels in them would cost more than
// sending the unchanged ones. Else the tracker cuts them down.
std::vector<TRect> TDrawingArea::TakeCanvasChanges() {
  TCanvas& canvas = form_.Canvas;
  if (quarters_ == QuartersPerWhole && Presenter()) {
    changes_.Reset();
    return canvas.TakeDirtyRects();
  }
  // Counted in canvas pixels: at a small zoom fewer, larger rectangles.
  const std::int64_t perCanvasPixel = std::int64_t{quarters_} * quarters_;
  const std::int64_t perWhole = QuartersPerWhole * QuartersPerWhole;
  const TJoinSlack slack = Presenter() ? PutPastQt : ThroughQt;
  std::vector<TRect> changed = changes_.TakeChanged(canvas, canvas.TakeDirtyRects(),
                                                    slack.PerRectangle * perWhole / perCanvasPixel);
  JoinNearRects(changed, slack.PerRequest * perWhole / perCanvasPixel);
  return changed;
}

// Made once the window is on the screen; it watches the window's exposes.
TX11Presenter* TDrawingArea::Presenter() {
  QWindow* handle = window()->windowHandle();
  if (!presenterTried_ && handle && isVisible()) {
    presenterTried_ = true;
    presenter_ = TX11Presenter::For(*handle);
    if (presenter_) handle->installEventFilter(this);
  }
  return PutsDirectly() ? presenter_.get() : nullptr;
}

// Logical pixels map to whole device pixels only at a whole ratio.
bool TDrawingArea::PutsDirectly() const {
  const double d = devicePixelRatioF();
  return presenter_ && d == std::floor(d);
}

// What Qt paints over the picture: the keyboard cursor and the press hint.
std::vector<QRect> TDrawingArea::Overlays() const {
  std::vector<QRect> overlays;
  if (shownKeyCursor_) overlays.push_back(*shownKeyCursor_);
  if (hint_) overlays.push_back(HintRect(*hint_));
  return overlays;
}

// Puts the changed parts of the picture into the window, but for what lies
// under the overlays, which Qt paints anew, and under the shown controls
// (the panel): the canvas leaves their pixels alone, but its dirty
// rectangles, joined, may reach across them.
bool TDrawingArea::PutDirectly(const std::vector<TRect>& changed) {
  TX11Presenter* presenter = Presenter();
  if (!presenter) return false;
  const int d = static_cast<int>(devicePixelRatioF());
  std::uint32_t* image = presenter->BeginWrite(window()->windowHandle()->size() * d);
  if (!image) return false;
  const std::vector<QRect> overlays = Overlays();
  std::vector<QRect> holes;
  for (const QRect& overlay : overlays) holes.push_back(ToWindowDevice(overlay));
  for (QObject* child : children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (control && control->isVisible()) holes.push_back(ToWindowDevice(control->geometry()));
  }
  const QPoint origin = mapTo(window(), QPoint(0, 0)) * d + PictureOffset();
  const QRect picture(origin, ShownSize());
  std::vector<QRect> puts;
  QRegion underOverlays;
  for (const TRect& rect : changed) {
    const TRect s = ShownRectOf(rect, quarters_);
    std::vector<QRect> parts{
        QRect(origin + QPoint(s.Left, s.Top), QSize(s.Right - s.Left, s.Bottom - s.Top)) & picture};
    for (const QRect& hole : holes) parts = Without(parts, hole);
    for (const QRect& part : parts) WritePicture(image, presenter->Stride(), part, origin);
    puts.insert(puts.end(), parts.begin(), parts.end());
    putPastQt_ = putPastQt_.IsEmpty() ? rect : UnionOf(putPastQt_, rect);
    for (const QRect& overlay : overlays) underOverlays += ToLogical(rect) & overlay;
  }
  presenter->Put(puts);
  if (!underOverlays.isEmpty()) repaint(underOverlays);
  return true;
}

// The picture's pixels under one rectangle of the window's device pixels.
void TDrawingArea::WritePicture(std::uint32_t* image, std::int32_t stride, const QRect& device,
                                QPoint pictureOrigin) const {
  if (device.isEmpty()) return;
  const TCanvas& canvas = form_.Canvas;
  std::uint32_t* out = image + std::ptrdiff_t{device.y()} * stride + device.x();
  const QPoint at = device.topLeft() - pictureOrigin;
  if (quarters_ == QuartersPerWhole) {
    for (int y = 0; y < device.height(); ++y)
      std::memcpy(out + std::ptrdiff_t{y} * stride,
                  canvas.Bits() + std::ptrdiff_t{at.y() + y} * canvas.Width() + at.x(),
                  std::size_t(device.width()) * sizeof(std::uint32_t));
    return;
  }
  const TImageIn in{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
  ScaleRectAs<TPixelOrder::Xrgb>(
      in, quarters_, {at.x(), at.y(), at.x() + device.width(), at.y() + device.height()}, out,
      stride);
}

QRect TDrawingArea::ToWindowDevice(const QRect& logical) const {
  const int d = static_cast<int>(devicePixelRatioF());
  return QRect((mapTo(window(), logical.topLeft())) * d, logical.size() * d);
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

// A square ring around the cursor's canvas pixel, 9 canvas pixels wide, dark
// blue on a white ring so that it shows on the grating and the pointers;
// while a target is carried, a second ring outside.
QRect TDrawingArea::KeyCursorRect(TPoint at) const {
  constexpr int Reach = 4, Margin = 4;
  return ToLogical({at.X - Reach, at.Y - Reach, at.X + Reach + 1, at.Y + Reach + 1})
      .adjusted(-Margin, -Margin, Margin, Margin);
}

void TDrawingArea::PaintKeyCursor(QPainter& painter) {
  if (!KeyCursorShown()) return;
  const QRect box = KeyCursorRect(form_.KeyCursor().Position).adjusted(4, 4, -4, -4);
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
  const QSize size(shown.Right - shown.Left, shown.Bottom - shown.Top);
  const QPoint at(shown.Left + o.x(), shown.Top + o.y());
  // The picture is at device resolution already: no smoothing, no scaling.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (quarters_ == QuartersPerWhole) {
    const QImage whole(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(),
                       canvas.Height(), canvas.Width() * 4, QImage::Format_RGB32);
    DrawInStrips(painter, at, whole, QPoint(shown.Left, shown.Top), size, d);
    return;
  }
  const TImageIn image{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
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

// Qt answers an expose by flushing its backing store, which does not hold
// what was put past it: those parts are marked for painting first, so that
// the flush paints them anew. (A paint event cannot tell that they were
// painted: grab() and render() send them too.)
bool TDrawingArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == window()->windowHandle() &&
      !putPastQt_.IsEmpty()) {
    update(ToLogical(putPastQt_));
    putPastQt_ = {};
  }
  return QWidget::eventFilter(watched, event);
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

void TDrawingArea::DeliverMove(const QPointF& logical) {
  const TPoint p = CanvasPointAt(logical);
  dispatch_(nullptr, [&] { form_.MouseMove(NoShift, p.X, p.Y); });
}

void TDrawingArea::DeliverPress(TMouseButton button, const QPointF& logical) {
  const TPoint p = CanvasPointAt(logical);
  dispatch_("press", [&] { form_.MouseDown(button, NoShift, p.X, p.Y); });
}

void TDrawingArea::DeliverRelease(TMouseButton button, const QPointF& logical) {
  const TPoint p = CanvasPointAt(logical);
  dispatch_("release", [&] { form_.MouseUp(button, NoShift, p.X, p.Y); });
}

void TDrawingArea::mousePressEvent(QMouseEvent* event) {
  SetKeyboardInUse(false);
  const auto button = ButtonOf(event->button());
  if (button && !FromTouch(*event)) DeliverPress(*button, event->position());
}

// During a drag Qt keeps sending moves to the widget that took the press,
// also beyond its edges: the coordinates are passed on as they are.
void TDrawingArea::mouseMoveEvent(QMouseEvent* event) {
  if (!FromTouch(*event)) DeliverMove(event->position());
}

void TDrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  if (button && !FromTouch(*event)) DeliverRelease(*button, event->position());
}

}  // namespace platform::qt
