#pragma once

#include <QWidget>

#include "platform/forms.h"
#include "platform/qt/pixel_density.h"

namespace platform::qt {

// The form's client area: shows the canvas image and hands the mouse to the
// form. It never draws anything of its own.
class TDrawingArea : public QWidget {
 public:
  TDrawingArea(TForm& form, QWidget* parent);

  // Schedules a repaint of what the canvas drew since the last call.
  void ShowCanvasChanges();
  void UpdateCursor();

  const TPixelGrid& Grid() const { return grid_; }
  // Canvas pixels -> the widget's logical pixels covering them, and back.
  QRect ToLogical(const TRect& canvasRect) const;
  TRect ToCanvas(const QRect& logicalRect) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitCanvas();

  TForm& form_;
  TPixelGrid grid_;
};

}  // namespace platform::qt
