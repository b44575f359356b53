// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The drawing area's way past Qt's backing store on X11: what a tick
// changed, put from shared memory (platform/qt/x11_presenter.h). Built
// without the X11 path, the presenter never exists and Qt's store serves.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/display/zoom.h"
#include "platform/qt/drawing_area.h"
#include "platform/qt/x11_presenter.h"

namespace platform::qt {

namespace {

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

}  // namespace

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

// Made once the window is on the screen, and only on Qt's xcb platform
// (elsewhere Qt's backing store serves); it watches the window's exposes.
TX11Presenter* TDrawingArea::Presenter() {
  QWindow* handle = window()->windowHandle();
  if (!presenterTried_ && handle && isVisible()) {
    presenterTried_ = true;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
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

// What Qt paints over the picture: the press hint, and the keyboard cursor
// unless the put paints it itself.
std::vector<QRect> TDrawingArea::Overlays(bool withKeyCursor) const {
  std::vector<QRect> overlays;
  if (shownKeyCursor_ && withKeyCursor) overlays.push_back(*shownKeyCursor_);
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
  const TCanvas& canvas = form_.Canvas;
  const int factor = quarters_ / QuartersPerWhole;
  bool enlargeOnServer = quarters_ % QuartersPerWhole == 0 && factor > 1;
  const QSize windowPixels = window()->windowHandle()->size() * d;
  std::uint32_t* image = nullptr;
  if (enlargeOnServer) image = presenter->BeginWriteCanvas({canvas.Width(), canvas.Height()});
  if (!image) {
    enlargeOnServer = false;
    image = presenter->BeginWrite(windowPixels);
  }
  if (!image) return false;
  // At one device pixel to a logical one the keyboard cursor is painted
  // into the image as paintEvent paints it: a tick under it then costs no
  // paint through Qt (with ten targets about a fifth of Quarnet's CPU time
  // went to those paints). The press hint, drawn smooth, still takes one.
  const bool cursorInImage = d == 1 && !enlargeOnServer;
  // Scaled here, the picture is read from the composed copy: the changed
  // parts are composed into it first (the tracker cut them down). At 1:1
  // they are composed on their way into the image.
  if (!enlargeOnServer && quarters_ != QuartersPerWhole) ComposeUnderlay(changed);
  const std::vector<QRect> overlays = Overlays(!cursorInImage);
  QRegion holes;
  for (const QRect& overlay : overlays) holes += ToWindowDevice(overlay);
  for (QObject* child : children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (control && control->isVisible()) holes += ToWindowDevice(control->geometry());
  }
  const QPoint origin = mapTo(window(), QPoint(0, 0)) * d + PictureOffset();
  const QRect picture(origin, ShownSize());
  std::vector<QRect> puts, canvasRects;
  QRegion underOverlays;
  for (const TRect& rect : changed) {
    const TRect s = ShownRectOf(rect, quarters_);
    const QRegion parts =
        QRegion(QRect(origin + QPoint(s.Left, s.Top), QSize(s.Right - s.Left, s.Bottom - s.Top)) &
                picture)
            .subtracted(holes);
    if (enlargeOnServer) {
      CopyCanvasRect(rect, image);
      canvasRects.emplace_back(QPoint(rect.Left, rect.Top),
                               QPoint(rect.Right - 1, rect.Bottom - 1));
    } else {
      for (const QRect& part : parts) WritePicture(image, presenter->Stride(), part, origin);
    }
    puts.insert(puts.end(), parts.begin(), parts.end());
    putPastQt_ = putPastQt_.IsEmpty() ? rect : UnionOf(putPastQt_, rect);
    for (const QRect& overlay : overlays) underOverlays += ToLogical(rect) & overlay;
  }
  if (cursorInImage && shownKeyCursor_ && !puts.empty())
    PaintKeyCursorInto(image, presenter->Stride(), windowPixels, puts);
  if (enlargeOnServer)
    presenter->PutEnlarged(canvasRects, factor, origin, puts);
  else
    presenter->Put(puts);
  if (!underOverlays.isEmpty()) repaint(underOverlays);
  return true;
}

// The keyboard cursor over the parts about to be put, in the window's
// image at one device pixel to a logical one: the same painter calls on
// the same raster engine as paintEvent's, so the same pixels.
void TDrawingArea::PaintKeyCursorInto(std::uint32_t* image, std::int32_t stride, QSize size,
                                      const std::vector<QRect>& puts) {
  QImage view(reinterpret_cast<uchar*>(image), size.width(), size.height(), qsizetype{stride} * 4,
              QImage::Format_RGB32);
  QPainter painter(&view);
  QRegion parts;
  for (const QRect& put : puts) parts += put;
  painter.setClipRegion(parts);  // in the image's pixels: set before the shift
  painter.translate(mapTo(window(), QPoint(0, 0)));
  PaintKeyCursor(painter);
}

// The canvas's pixels of one rectangle into an image of the canvas's size.
void TDrawingArea::CopyCanvasRect(const TRect& rect, std::uint32_t* image) {
  const TCanvas& canvas = form_.Canvas;
  const TRect r{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, canvas.Width()),
                std::min(rect.Bottom, canvas.Height())};
  if (r.IsEmpty()) return;
  WriteShownRows(r, image + std::ptrdiff_t{r.Top} * canvas.Width() + r.Left, canvas.Width());
}

// The picture's pixels under one rectangle of the window's device pixels.
void TDrawingArea::WritePicture(std::uint32_t* image, std::int32_t stride, const QRect& device,
                                QPoint pictureOrigin) {
  if (device.isEmpty()) return;
  std::uint32_t* out = image + std::ptrdiff_t{device.y()} * stride + device.x();
  const QPoint at = device.topLeft() - pictureOrigin;
  if (quarters_ == QuartersPerWhole) {
    WriteShownRows({at.x(), at.y(), at.x() + device.width(), at.y() + device.height()}, out,
                   stride);
    return;
  }
  ScaleRectAs<TPixelOrder::Xrgb>(
      Picture(), quarters_, {at.x(), at.y(), at.x() + device.width(), at.y() + device.height()},
      out, stride);
}

QRect TDrawingArea::ToWindowDevice(const QRect& logical) const {
  const int d = static_cast<int>(devicePixelRatioF());
  return QRect((mapTo(window(), logical.topLeft())) * d, logical.size() * d);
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

}  // namespace platform::qt
