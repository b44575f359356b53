// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/change_tracker.h"
#include "platform/display/zoom.h"
#include "platform/forms/forms.h"
#include "platform/forms/panel.h"
#include "platform/qt/dispatch.h"

class QTimer;

namespace platform::qt {

class TTouchGestures;
class TX11Presenter;

// The form's client area: shows the canvas image, enlarged by the zoom, and
// hands mouse and touch to the form. It never draws into the canvas.
class TDrawingArea : public QWidget {
 public:
  TDrawingArea(TForm& form, TDispatch dispatch, QWidget* parent);
  ~TDrawingArea() override;

  TForm& Form() const { return form_; }
  // Repaints what the canvas drew since the last call, as far as its pixels
  // changed: scheduled for the event loop, or at once (TPaint::Now).
  enum class TPaint { Scheduled, Now };
  void ShowCanvasChanges(TPaint when);
  void UpdateCursor();

  // Quarter steps of device pixels per canvas pixel (platform/display/zoom.h).
  int ZoomQuarters() const { return quarters_; }
  // A fixed canvas keeps its size when the widget resizes (full screen),
  // and the picture is centred in the widget.
  void SetZoom(int quarters, bool fixedCanvas);
  // Logical (widget) pixels per canvas pixel.
  double WidgetScale() const;

  // Canvas pixels -> the widget's logical pixels covering them, and back.
  QRect ToLogical(const TRect& canvasRect) const;
  TRect ToCanvas(const QRect& logicalRect) const;
  // The canvas pixel under a widget position.
  TPoint CanvasPointAt(const QPointF& logical) const;

  // The mouse events of the form, at a canvas pixel.
  void DeliverMove(TPoint at);
  void DeliverPress(TMouseButton button, TPoint at);
  void DeliverRelease(TMouseButton button, TPoint at);
  // Touch and pen on the drawing.
  TTouchGestures& Touch() { return *touch_; }
  // A pending long press, drawn over the picture (never into the canvas).
  void ShowPressHint(std::optional<QPointF> logical);
  std::optional<QPointF> PressHint() const { return hint_; }

  // The keyboard cursor moved, or changed its look: repaints where it was
  // and where it is.
  void UpdateKeyCursor();
  // Whether the keyboard cursor is shown now: while the drawing has the
  // focus and the keyboard, not the mouse, was used on it last.
  bool KeyCursorShown() const;

  // Whether a tick's changes go to the X server straight from our own
  // shared memory (TX11Presenter) rather than through Qt's backing store.
  bool PutsDirectly() const;

  // The picture under the canvas (the form's TPanelExchange::Underlay)
  // changed in rect: shown again there, and its steps run while Qt is idle
  // until the form says they are done.
  void UnderlayChanged(const TRect& rect);

  // Canvas pixels the drawing area has passed on since it was made: put
  // straight from the canvas, composed over the underlay, and taken from the
  // canvas's changes. Each changed pixel a tick puts is one pass, composed
  // or copied, never both. Beside them, its paint events through Qt.
  struct TPixelCounts {
    std::int64_t Copied = 0;
    std::int64_t Composed = 0;
    std::int64_t Changed = 0;
    std::int64_t Painted = 0;  // paint events of the drawing area
  };
  const TPixelCounts& PixelCounts() const { return pixelCounts_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FitCanvas();
  QSize ShownSize() const;       // device pixels
  QPoint PictureOffset() const;  // device pixels
  QRect PictureInside() const;   // logical pixels
  void PaintPicture(QPainter& painter, const QRect& logical);
  QRect HintRect(const QPointF& centre) const;
  QRect KeyCursorRect(TPoint at) const;
  void PaintKeyCursor(QPainter& painter);
  void SetKeyboardInUse(bool inUse);
  std::vector<TRect> TakeCanvasChanges();
  TX11Presenter* Presenter();
  std::vector<QRect> Overlays(bool withKeyCursor) const;
  void PaintKeyCursorInto(std::uint32_t* image, std::int32_t stride, QSize size,
                          const std::vector<QRect>& puts);
  bool PutDirectly(const std::vector<TRect>& changed);
  void CopyCanvasRect(const TRect& rect, std::uint32_t* image);
  void WritePicture(std::uint32_t* image, std::int32_t stride, const QRect& device,
                    QPoint pictureOrigin);
  QRect ToWindowDevice(const QRect& logical) const;
  // The pixels shown at zoom 1: the canvas, or the canvas over the
  // underlay, composed (ComposeUnderlay) where a paint or a scaled put is
  // about to read it (drawing_area_underlay.cpp); a put at 1:1 composes
  // straight into the window's image and leaves this copy alone.
  TImageIn Picture() const;
  void ComposeUnderlay(const std::vector<TRect>& canvasRects);
  // The shown pixels of a rectangle inside the canvas, straight to out (its
  // first pixel, rows stride pixels apart): composed over the underlay while
  // it is shown, else copied.
  void WriteShownRows(const TRect& rect, std::uint32_t* out, std::int32_t stride);
  void RunUnderlaySteps();

  TForm& form_;
  TDispatch dispatch_;
  int quarters_ = 4;
  bool fixedCanvas_ = false;
  std::optional<QPointF> hint_;
  bool keyboardInUse_ = false;
  std::optional<QRect> shownKeyCursor_;  // where it was painted last
  TChangeTracker changes_;
  QImage scaled_;  // reused buffer for the enlarged pixels of one paint rectangle
  std::unique_ptr<TX11Presenter> presenter_;
  bool presenterTried_ = false;
  // The bounds of the canvas pixels put past Qt's backing store since the
  // last expose: Qt's copy of them may be older.
  TRect putPastQt_;
  TTouchGestures* touch_;
  TPanelExchange* panel_;  // null for a form without a tool panel
  bool underlayShown_ = false;
  std::vector<std::uint32_t> composed_;  // canvas over underlay, the canvas's size
  QTimer* underlaySteps_ = nullptr;
  QElapsedTimer stepsSince_;  // since the steps were asked for
  int reportedLevel_ = 0;
  TPixelCounts pixelCounts_;
};

}  // namespace platform::qt
