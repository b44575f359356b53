// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <optional>

#include "platform/forms/forms.h"

namespace programs {

class TProgramWindow;

// The drawing worked by keyboard. Every key acts through the window's three
// mouse handlers at the cursor's canvas pixel, so it draws exactly what the
// mouse draws there:
//   arrows                 a move by one pixel, with Shift by ten
//   Space, Return          a left press and release: sets the source; on a
//                          target a press only, the target is carried until
//                          the next Space or Return releases it
//   Escape while carrying  the carried target back where it was, released
//   Shift+F10, menu key    a right press and release: adds or deletes
//   Q, 1..9 and 0, N       a move to the source, to target 1..10, to the
//                          next shown slot (Shift: the previous one)
//   P, Pause               stops the animation or lets it run on
// Over a shown child control the mouse would reach the control, not the
// drawing: there a move does nothing and a left click clicks the control.
// Keys with Ctrl or Alt are left to the host.
class TKeyboardCursor {
 public:
  bool KeyDown(TProgramWindow& window, platform::TKeyCode key, platform::TShiftState shift);

  bool Carrying(const TProgramWindow& window) const;

 private:
  void MoveTo(TProgramWindow& window, platform::TPoint p);
  void Step(TProgramWindow& window, std::int32_t dx, std::int32_t dy);
  void LeftClick(TProgramWindow& window);
  void RightClick(TProgramWindow& window);
  void PutBack(TProgramWindow& window);
  void JumpToSlot(TProgramWindow& window, std::int32_t slot);
  void JumpToNext(TProgramWindow& window, bool backwards);
  void Show(TProgramWindow& window, platform::TPoint p);

  bool carrying_ = false;
  std::int32_t carriedSlot_ = 0;
  platform::TPoint pickedUpFrom_{};
};

}  // namespace programs
