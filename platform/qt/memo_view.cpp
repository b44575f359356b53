// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/memo_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStringList>
#include <algorithm>

namespace platform::qt {

namespace {

// The value is read as Qt's 0xRRGGBB, so 0xFF0000 is red; fromRgb ignores the top byte and the
// colour is opaque.
QColor ColorOf(TColor color) {
  return QColor::fromRgb(static_cast<QRgb>(color));
}

// The break stands only between lines: "a" and "b" give "a\nb" without an empty last line, and no
// lines give an empty text.
QString JoinLines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << QString::fromStdString(line);
  return joined.join(QLatin1Char('\n'));
}

}  // namespace

QFont FontFor(const TFont& font, int pixelHeight) {
  QFont result;
  // Comic Neue is the free look-alike of the panel's face that the set-up installs.
  result.setFamilies({QString::fromStdString(font.Name), QStringLiteral("Comic Neue")});
  // Qt refuses a pixel size of zero or less, which a strongly scaled-down height could reach.
  result.setPixelSize(std::max(1, pixelHeight));
  return result;
}

TMemoView::TMemoView(TMemo& memo, int fontPixelHeight, TDispatch dispatch, QWidget* parent)
    : QPlainTextEdit(parent), memo_(memo), dispatch_(std::move(dispatch)) {
  setReadOnly(memo.ReadOnly);
  setPlainText(JoinLines(memo.Lines));
  setFont(FontFor(memo.Font, fontPixelHeight));
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ColorOf(memo.Color));
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // Unhandled mouse events would otherwise travel on to the drawing area.
  setAttribute(Qt::WA_NoMousePropagation);
  viewport()->setAttribute(Qt::WA_NoMousePropagation);
  // Mouse events over the text go to the viewport, a widget of its own, so they are caught there
  // and not in this class's mouse handlers.
  viewport()->installEventFilter(this);
  setAccessibleName(QStringLiteral("Info"));
  setVisible(memo.Visible);
}

void TMemoView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
      // Enter on the keypad carries KeypadModifier and must count as unmodified. With Shift, Ctrl
      // or Alt the key falls through to the text field's own handling.
      if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        dispatch_("key", [this] { memo_.Click(); });
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  QPlainTextEdit::keyPressEvent(event);
}

bool TMemoView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport()) return QPlainTextEdit::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) leftPressed_ = true;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A release counts only after a left press seen here, so one that began elsewhere does not
    // click the memo.
    if (mouse->button() == Qt::LeftButton && leftPressed_) {
      // Cleared before the position test, so a press that ends outside is used up too and cannot
      // pair with a later release.
      leftPressed_ = false;
      // Qt sends the release to the widget that took the press, even when the pointer has left it;
      // dragging out thus cancels the click.
      if (viewport()->rect().contains(mouse->position().toPoint())) {
        // The panel takes its click on the release.
        dispatch_("release", [this] { memo_.Click(); });
      }
    }
  }
  return QPlainTextEdit::eventFilter(watched, event);
}

}  // namespace platform::qt
