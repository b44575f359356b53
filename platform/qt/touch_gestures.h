// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "platform/display/input_gestures.h"

class QEvent;

namespace platform::qt {

class TDrawingArea;

// Feeds one finger or pen on a touch screen to the shared gesture rules
// (platform/display/input_gestures.h), which answer with the form's mouse
// actions at the touched canvas pixel; arms the one timer they ask for.
class TTouchGestures : public QObject, private TGestureActions {
 public:
  static constexpr int LongPressMs = static_cast<int>(platform::TTouchGestures::LongPressMs);
  using TClock = std::function<std::int64_t()>;

  explicit TTouchGestures(TDrawingArea& area);

  // True when the event was a touch event and has been taken.
  bool Handle(QEvent& event);

  // The clock the gestures read, in milliseconds: a steady one unless
  // another is set (a test's own).
  void SetClock(TClock clock) { clock_ = std::move(clock); }
  // Does what is due by the clock: the long press, once its time has come.
  void RunDue();
  bool TimerArmed() const { return timer_.isActive(); }

 private:
  void Move(TPoint at) override;
  void Press(TMouseButton button, TPoint at) override;
  void Release(TMouseButton button, TPoint at) override;
  bool OverTarget() const override;
  void ShowPressHint(bool shown) override;

  TTouchPoint PointAt(const QPointF& logical) const;
  void ArmTimer();

  TDrawingArea& area_;
  platform::TTouchGestures gestures_;
  QTimer timer_;
  QElapsedTimer steady_;
  TClock clock_;
};

}  // namespace platform::qt
