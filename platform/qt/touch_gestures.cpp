// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/touch_gestures.h"

#include <QLineF>
#include <QTouchEvent>

#include "platform/qt/drawing_area.h"

namespace platform::qt {

TTouchGestures::TTouchGestures(TDrawingArea& area) : area_(area) {
  longPress_.setSingleShot(true);
  longPress_.setInterval(LongPressMs);
  connect(&longPress_, &QTimer::timeout, this, [this] { LongPress(); });
}

bool TTouchGestures::Handle(QEvent& event) {
  switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      break;
    case QEvent::TouchCancel:
      Cancel();
      event.accept();
      return true;
    default:
      return false;
  }
  auto& touch = static_cast<QTouchEvent&>(event);
  event.accept();
  if (touch.points().size() != 1) {
    Cancel();
    return true;
  }
  const QPointF p = touch.points().front().position();
  if (event.type() == QEvent::TouchBegin)
    Begin(p);
  else if (event.type() == QEvent::TouchUpdate)
    Update(p);
  else
    End(p);
  return true;
}

void TTouchGestures::Begin(const QPointF& p) {
  start_ = last_ = p;
  state_ = TState::Pending;
  area_.DeliverMove(p);  // finds the slot under the finger, as hovering does
  area_.ShowPressHint(p);
  longPress_.start();
}

void TTouchGestures::Update(const QPointF& p) {
  last_ = p;
  if (state_ == TState::Dragging) {
    area_.DeliverMove(p);
    return;
  }
  if (state_ != TState::Pending || QLineF(start_, p).length() <= Slop) return;
  longPress_.stop();
  area_.ShowPressHint(std::nullopt);
  // Moving off a target drags it; moving off an empty spot does nothing.
  area_.DeliverMove(start_);
  if (area_.Form().Tag == 0) {
    state_ = TState::Finished;
    return;
  }
  state_ = TState::Dragging;
  area_.DeliverPress(TMouseButton::mbLeft, start_);
  area_.DeliverMove(p);
}

void TTouchGestures::End(const QPointF& p) {
  longPress_.stop();
  area_.ShowPressHint(std::nullopt);
  if (state_ == TState::Pending) {
    area_.DeliverMove(start_);
    area_.DeliverPress(TMouseButton::mbLeft, start_);
    area_.DeliverRelease(TMouseButton::mbLeft, start_);
  } else if (state_ == TState::Dragging) {
    area_.DeliverRelease(TMouseButton::mbLeft, p);
  }
  state_ = TState::Idle;
}

void TTouchGestures::Cancel() {
  longPress_.stop();
  area_.ShowPressHint(std::nullopt);
  if (state_ == TState::Dragging) area_.DeliverRelease(TMouseButton::mbLeft, last_);
  state_ = TState::Finished;
}

// The press may open a modal box (no free target slot); the gesture is over
// before it does.
void TTouchGestures::LongPress() {
  if (state_ != TState::Pending) return;
  state_ = TState::Finished;
  area_.ShowPressHint(std::nullopt);
  area_.DeliverMove(start_);
  area_.DeliverPress(TMouseButton::mbRight, start_);
  area_.DeliverRelease(TMouseButton::mbRight, start_);
}

}  // namespace platform::qt
