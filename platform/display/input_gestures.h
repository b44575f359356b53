// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <optional>

#include "platform/canvas/tpoint.h"
#include "platform/forms/forms.h"

namespace platform {

// One finger or pen position: where the host measures it (its logical
// pixels, in which the slop is counted) and the canvas pixel under it.
struct TTouchPoint {
  double X = 0;
  double Y = 0;
  TPoint Canvas;
};

// What a host does for the gestures: the form's mouse at a canvas pixel,
// and the hint over the picture while a long press is pending.
class TGestureActions {
 public:
  virtual void Move(TPoint at) = 0;
  virtual void Press(TMouseButton button, TPoint at) = 0;
  virtual void Release(TMouseButton button, TPoint at) = 0;
  // After a move: whether the form found a target there (cross cursor).
  virtual bool OverTarget() const = 0;
  // The hint where the touch began (TTouchGestures::Start), or none.
  virtual void ShowPressHint(bool shown) = 0;

 protected:
  ~TGestureActions() = default;
};

// Turns one finger or pen into the mouse actions the programs know, at the
// touched point:
//   tap                                   move, left press, left release
//   held LongPressMs, moving at most Slop move, right press, right release
//   touch on a target that then moves     move, left press, moves, release
// Every press comes right after a move at its point, since a press acts on
// the slot that the last move found. A touch moved off an empty spot does
// nothing; a second finger cancels the gesture. The host passes its clock
// in milliseconds and arms one timer for Deadline().
class TTouchGestures {
 public:
  static constexpr std::int64_t LongPressMs = 500;
  static constexpr double Slop = 8.0;

  explicit TTouchGestures(TGestureActions& actions) : actions_(actions) {}

  void Down(const TTouchPoint& p, std::int64_t nowMs);
  void Move(const TTouchPoint& p);
  void Up(const TTouchPoint& p);
  // The system took the touch, or a second finger came.
  void Cancel();
  // The host's timer ran out; early calls do nothing.
  void Timer(std::int64_t nowMs);
  // When Timer is due; none while no long press is pending.
  std::optional<std::int64_t> Deadline() const;
  // Where the touch began.
  const TTouchPoint& Start() const { return start_; }

 private:
  enum class TState { Idle, Pending, Dragging, Finished };

  void EndPending();
  void LeavePlace(const TTouchPoint& p);

  TGestureActions& actions_;
  TState state_ = TState::Idle;
  TTouchPoint start_;
  TPoint last_;  // the canvas pixel under the finger
  std::int64_t deadline_ = 0;
};

}  // namespace platform
