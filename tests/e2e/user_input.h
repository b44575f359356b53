// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/process.h"

namespace e2e {

enum class TButton { Left = 1, Middle = 2, Right = 3 };

// What a user does with mouse and keyboard, sent through xdotool (XTEST) to
// one X display, in screen coordinates. Each call returns once the X server
// has the events; the program handles them after that.
class TUserInput {
 public:
  explicit TUserInput(std::string displayName) : displayName_(std::move(displayName)) {}

  void MoveTo(int x, int y);
  // A move to the point first, so that the program sees where the press is.
  void ClickAt(int x, int y, TButton button);
  // Press on the start point, move there in a few steps, release.
  void Drag(int fromX, int fromY, int toX, int toY);
  // An xdotool key name or chord: "Escape", "Return", "ctrl+c".
  void Key(const std::string& keys);

 private:
  void Run(const std::vector<std::string>& arguments);

  std::string displayName_;
};

}  // namespace e2e
