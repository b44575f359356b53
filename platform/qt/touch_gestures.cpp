// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/touch_gestures.h"

#include <QTouchEvent>
#include <algorithm>

#include "platform/display/pointer_marks.h"
#include "platform/qt/drawing_area.h"

namespace platform::qt {

// Turns one-finger touch events into calls on the gesture object, which answers through the
// private Move, Press, Release and hint overrides that pass on to the drawing area. Each touch
// event that Handle takes, and each run of RunDue, ends in ArmTimer, so the single-shot timer
// follows the deadline the gestures hold at that moment. Down and the timer read the same clock_,
// which keeps their times comparable.
TTouchGestures::TTouchGestures(TDrawingArea& area)
    : area_(area), gestures_(*this), clock_([this] { return steady_.elapsed(); }) {
  steady_.start();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { RunDue(); });
}

bool TTouchGestures::Handle(QEvent& event) {
  switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      break;
    case QEvent::TouchCancel:
      event.accept();
      gestures_.Cancel();
      ArmTimer();
      return true;
    default:
      return false;
  }
  auto& touch = static_cast<QTouchEvent&>(event);
  event.accept();
  // An event without points cancels too, so front() below has an element to return.
  if (touch.points().size() != 1) {
    gestures_.Cancel();  // a second finger
  } else {
    const TTouchPoint p = PointAt(touch.points().front().position());
    if (event.type() == QEvent::TouchBegin)
      gestures_.Down(p, clock_());
    else if (event.type() == QEvent::TouchUpdate)
      gestures_.Move(p);
    else
      gestures_.Up(p);
  }
  ArmTimer();
  return true;
}

void TTouchGestures::RunDue() {
  gestures_.Timer(clock_());
  ArmTimer();
}

void TTouchGestures::ArmTimer() {
  const auto deadline = gestures_.Deadline();
  if (!deadline) {
    timer_.stop();
    return;
  }
  // A deadline already past must not give a negative wait: at deadline 1500 and clock 1520 the
  // difference of -20 becomes 0, and RunDue runs from the event loop at once.
  timer_.start(static_cast<int>(std::clamp<std::int64_t>(*deadline - clock_(), 0, LongPressMs)));
}

TTouchPoint TTouchGestures::PointAt(const QPointF& logical) const {
  return {logical.x(), logical.y(), area_.CanvasPointAt(logical)};
}

void TTouchGestures::Move(TPoint at) {
  area_.DeliverMove(at);
}

void TTouchGestures::Press(TMouseButton button, TPoint at) {
  area_.DeliverPress(button, at);
}

void TTouchGestures::Release(TMouseButton button, TPoint at) {
  area_.DeliverRelease(button, at);
}

bool TTouchGestures::OverTarget() const {
  return IsCrossCursor(area_.Form().Cursor.Get());
}

void TTouchGestures::ShowPressHint(bool shown) {
  const TTouchPoint& at = gestures_.Start();
  area_.ShowPressHint(shown ? std::optional<QPointF>(QPointF(at.X, at.Y)) : std::nullopt);
}

}  // namespace platform::qt
