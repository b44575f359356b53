// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/input_gestures.h"

namespace platform {

void TTouchGestures::Down(const TTouchPoint& p, std::int64_t nowMs) {
  start_ = p;
  last_ = p.Canvas;
  state_ = TState::Pending;
  deadline_ = nowMs + LongPressMs;
  actions_.Move(p.Canvas);  // finds the slot under the finger, as hovering does
  actions_.ShowPressHint(true);
}

void TTouchGestures::Move(const TTouchPoint& p) {
  last_ = p.Canvas;
  if (state_ == TState::Dragging) {
    actions_.Move(p.Canvas);
    return;
  }
  // Farther than Slop from where the touch began (squared: exact at Slop).
  const double dx = p.X - start_.X, dy = p.Y - start_.Y;
  if (state_ == TState::Pending && dx * dx + dy * dy > Slop * Slop) LeavePlace(p);
}

// Moving off a target drags it; moving off an empty spot does nothing.
void TTouchGestures::LeavePlace(const TTouchPoint& p) {
  EndPending();
  actions_.Move(start_.Canvas);
  if (!actions_.OverTarget()) {
    state_ = TState::Finished;
    return;
  }
  state_ = TState::Dragging;
  actions_.Press(TMouseButton::mbLeft, start_.Canvas);
  actions_.Move(p.Canvas);
}

void TTouchGestures::Up(const TTouchPoint& p) {
  const TState was = state_;
  if (was == TState::Pending) EndPending();
  state_ = TState::Idle;
  if (was == TState::Pending) {
    actions_.Move(start_.Canvas);
    actions_.Press(TMouseButton::mbLeft, start_.Canvas);
    actions_.Release(TMouseButton::mbLeft, start_.Canvas);
  } else if (was == TState::Dragging) {
    actions_.Release(TMouseButton::mbLeft, p.Canvas);
  }
}

void TTouchGestures::Cancel() {
  const TState was = state_;
  if (was == TState::Pending) EndPending();
  if (was != TState::Idle) state_ = TState::Finished;
  if (was == TState::Dragging) actions_.Release(TMouseButton::mbLeft, last_);
}

// The press may open a modal box (no free target slot): the gesture is
// over before it does.
void TTouchGestures::Timer(std::int64_t nowMs) {
  if (state_ != TState::Pending || nowMs < deadline_) return;
  EndPending();
  state_ = TState::Finished;
  actions_.Move(start_.Canvas);
  actions_.Press(TMouseButton::mbRight, start_.Canvas);
  actions_.Release(TMouseButton::mbRight, start_.Canvas);
}

std::optional<std::int64_t> TTouchGestures::Deadline() const {
  if (state_ != TState::Pending) return std::nullopt;
  return deadline_;
}

void TTouchGestures::EndPending() {
  actions_.ShowPressHint(false);
}

}  // namespace platform
