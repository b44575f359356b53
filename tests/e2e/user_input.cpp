// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/user_input.h"

#include <stdexcept>

namespace e2e {

namespace {

std::string Number(int value) {
  return std::to_string(value);
}
std::string Number(TButton button) {
  return std::to_string(static_cast<int>(button));
}

}  // namespace

void TUserInput::Run(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const TRunResult result = RunCommand(command, {"DISPLAY=" + displayName_}, milliseconds(10000));
  if (result.ExitCode != 0) {
    std::string text;
    for (const std::string& part : command) text += part + " ";
    throw std::runtime_error("failed (" + std::to_string(result.ExitCode) + "): " + text);
  }
}

void TUserInput::MoveTo(int x, int y) {
  Run({"mousemove", Number(x), Number(y)});
}

void TUserInput::ClickAt(int x, int y, TButton button) {
  Run({"mousemove", Number(x), Number(y), "click", Number(button)});
}

void TUserInput::Drag(int fromX, int fromY, int toX, int toY) {
  constexpr int Steps = 5;
  std::vector<std::string> arguments;
  // Each move gets a moment of its own: Qt merges moves that queue up.
  const auto moveTo = [&arguments](int x, int y) {
    arguments.insert(arguments.end(), {"mousemove", Number(x), Number(y), "sleep", "0.05"});
  };
  // The press acts on what the last move found under the mouse, and Qt
  // drops a move that ends where the pointer already was: two steps beside
  // the start point (within the 3-pixel hit radius) make sure that one
  // move reaches the program.
  moveTo(fromX + 2, fromY);
  moveTo(fromX + 1, fromY);
  arguments.insert(arguments.end(), {"mousedown", "1"});
  for (int step = 1; step <= Steps; ++step)
    moveTo(fromX + (toX - fromX) * step / Steps, fromY + (toY - fromY) * step / Steps);
  arguments.insert(arguments.end(), {"mouseup", "1"});
  Run(arguments);
}

void TUserInput::Key(const std::string& keys) {
  Run({"key", keys});
}

}  // namespace e2e
