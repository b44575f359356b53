// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/input_keys.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// Turns key names into form key codes by trying the named keys, then the top-row digit places,
// then single ASCII letters; the first match wins. The digit table serves both directions, because
// an entry's index is its digit.
constexpr std::array<std::pair<std::string_view, TKeyCode>, 10> NamedKeys{{
    {"ArrowLeft", VK_LEFT},
    {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT},
    {"ArrowDown", VK_DOWN},
    {" ", VK_SPACE},
    {"Enter", VK_RETURN},
    {"Escape", VK_ESCAPE},
    {"ContextMenu", VK_APPS},
    {"F10", VK_F10},
    {"Pause", VK_PAUSE},
}};

constexpr std::array<std::string_view, 10> DigitCodes{"Digit0", "Digit1", "Digit2", "Digit3",
                                                      "Digit4", "Digit5", "Digit6", "Digit7",
                                                      "Digit8", "Digit9"};

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::optional<TKeyCode> KeyCodeOfName(std::string_view key, std::string_view code) {
  for (const auto& [name, keyCode] : NamedKeys)
    if (key == name) return keyCode;
  // Shift may turn the key into "!", but code "Digit1" still matches index 1 and gives '0' + 1 =
  // '1'.
  for (std::size_t digit = 0; digit < DigitCodes.size(); ++digit)
    if (code == DigitCodes[digit]) return static_cast<TKeyCode>('0' + digit);
  if (key.size() == 1 && IsAsciiLetter(key[0])) {
    // Only ASCII letters get here, so >= 'a' is enough to tell lower case: 'q' becomes 'Q'.
    const char upper = key[0] >= 'a' ? static_cast<char>(key[0] - 'a' + 'A') : key[0];
    return static_cast<TKeyCode>(upper);  // the codes of letters are their capitals
  }
  return std::nullopt;
}

std::string_view DigitCodeName(int digit) {
  // Keeps the index inside the table; other numbers give an empty name.
  if (digit < 0 || digit > 9) return {};
  return DigitCodes[static_cast<std::size_t>(digit)];
}

}  // namespace platform
