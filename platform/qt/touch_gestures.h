// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

class QEvent;
class QTouchEvent;

namespace platform::qt {

class TDrawingArea;

// Turns one finger or pen on a touch screen into the mouse actions the
// programs know, at the touched point:
//   tap                                   move, left press, left release
//   press held ~500 ms, moving a few px   move, right press, right release
//   touch on a target that then moves     move, left press, moves, release
// Every press comes right after a move at its point, since a press acts on
// the slot that the last move found. A second finger cancels the gesture.
class TTouchGestures : public QObject {
 public:
  static constexpr int LongPressMs = 500;
  // Logical pixels a finger may wander and still be pressing in place.
  static constexpr double Slop = 8.0;

  explicit TTouchGestures(TDrawingArea& area);

  // True when the event was a touch event and has been taken.
  bool Handle(QEvent& event);

 private:
  enum class TState { Idle, Pending, Dragging, Finished };

  void Begin(const QPointF& p);
  void Update(const QPointF& p);
  void End(const QPointF& p);
  void Cancel();
  void LongPress();

  TDrawingArea& area_;
  QTimer longPress_;
  TState state_ = TState::Idle;
  QPointF start_;
  QPointF last_;
};

}  // namespace platform::qt
