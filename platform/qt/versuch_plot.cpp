// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/versuch_plot.h"

#include <QPainter>
#include <QPainterPath>

namespace platform::qt {

// Keeps a copy of the last control handed to Show and paints the whole widget from it: white
// ground, frame, marks, then the curve on top. Show returns early for an equal control, so a sync
// that changes nothing here costs no repaint.
TVersuchPlot::TVersuchPlot(QWidget* parent) : QWidget(parent) {
  setMinimumSize(200, 90);
  setFocusPolicy(Qt::TabFocus);  // a screen reader's user reaches its description
}

void TVersuchPlot::Show(const TPanelControl& plot) {
  if (plot == plot_) return;
  plot_ = plot;
  setAccessibleName(QString::fromStdString(plot.Caption));
  setAccessibleDescription(QString::fromStdString(plot.Summary));
  update();
}

void TVersuchPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  QFont font = painter.font();
  font.setPointSizeF(font.pointSizeF() * 0.8);
  painter.setFont(font);
  painter.setPen(QPen(Qt::black, 1));
  // The wider margin at the top leaves room for the mark labels, whose baseline lies 2 pixels
  // above the box.
  const QRectF box = QRectF(rect()).adjusted(4, 14, -4, -4);
  painter.drawRect(box);
  const std::size_t n = plot_.Samples.size();
  auto xAt = [&](double t) { return box.left() + t * box.width(); };
  for (const TPlotMark& mark : plot_.Marks) {
    painter.setPen(QPen(mark.Emphasized ? QColor(0xC0, 0x00, 0x00) : Qt::gray, 1));
    painter.drawLine(QPointF(xAt(mark.X), box.top()), QPointF(xAt(mark.X), box.bottom()));
    const QString label = QString::fromStdString(mark.Label);
    const qreal width = painter.fontMetrics().horizontalAdvance(label);
    painter.drawText(QPointF(xAt(mark.X) - width / 2, box.top() - 2), label);
  }
  // With a single sample the division by n - 1 below would be by zero; the marks are drawn by now
  // and stay.
  if (n < 2) return;
  QPainterPath curve;
  for (std::size_t i = 0; i < n; ++i) {
    // Five samples fall at 0, 0.25, 0.5, 0.75 and 1 of the box's width.
    const QPointF p(xAt(static_cast<double>(i) / static_cast<double>(n - 1)),
                    box.bottom() - plot_.Samples[i] * box.height());
    if (i == 0)
      curve.moveTo(p);
    else
      curve.lineTo(p);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x00, 0x44, 0x88), 1.5));
  painter.drawPath(curve);
}

}  // namespace platform::qt
