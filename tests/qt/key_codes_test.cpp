// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Qt's keys by the browsers' names, and so to the form's key codes.

#include "platform/qt/key_codes.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <optional>
#include <string>

namespace qt_test {
namespace {

struct QtKeyCase {
  int key;
  Qt::KeyboardModifiers held;
  std::string name;
  // Empty for a key that has a name but no code for the form, such as F11 or Home.
  std::optional<platform::TKeyCode> code;
};

// Different keys may share a result: Return and the keypad's Enter both give "Enter" and
// VK_RETURN, and 7 is the same on the keypad as in the digit row. Letters and digits use their
// character as the code. An unknown key has an empty name and no code.
TEST(QtKeyNames, NamedPrintableAndDigitKeys) {
  const QtKeyCase cases[] = {
      {Qt::Key_Left, Qt::NoModifier, "ArrowLeft", platform::VK_LEFT},
      {Qt::Key_Down, Qt::ShiftModifier, "ArrowDown", platform::VK_DOWN},
      {Qt::Key_Return, Qt::NoModifier, "Enter", platform::VK_RETURN},
      {Qt::Key_Enter, Qt::KeypadModifier, "Enter", platform::VK_RETURN},
      {Qt::Key_Escape, Qt::NoModifier, "Escape", platform::VK_ESCAPE},
      {Qt::Key_Menu, Qt::NoModifier, "ContextMenu", platform::VK_APPS},
      {Qt::Key_F10, Qt::ShiftModifier, "F10", platform::VK_F10},
      {Qt::Key_Pause, Qt::NoModifier, "Pause", platform::VK_PAUSE},
      {Qt::Key_Space, Qt::NoModifier, " ", platform::VK_SPACE},
      {Qt::Key_Q, Qt::NoModifier, "Q", platform::TKeyCode{'Q'}},
      {Qt::Key_7, Qt::NoModifier, "7", platform::TKeyCode{'7'}},
      {Qt::Key_7, Qt::KeypadModifier, "7", platform::TKeyCode{'7'}},
      {Qt::Key_F11, Qt::NoModifier, "F11", std::nullopt},
      {Qt::Key_Plus, Qt::ControlModifier, "+", std::nullopt},
      {Qt::Key_PageUp, Qt::NoModifier, "PageUp", std::nullopt},
      {Qt::Key_Home, Qt::NoModifier, "Home", std::nullopt},
      {Qt::Key_Shift, Qt::ShiftModifier, "Shift", std::nullopt},
      {Qt::Key_unknown, Qt::NoModifier, "", std::nullopt},
  };
  for (const QtKeyCase& c : cases) {
    // The event is built without a text, so the names for Q, 7, plus and space have to come from
    // the key value itself. Held modifiers are passed along and must not alter the result, as with
    // Shift and the down arrow.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.held);
    EXPECT_EQ(platform::qt::KeyNameOf(event), c.name) << c.name;
    EXPECT_EQ(platform::qt::KeyCodeOf(event), c.code) << c.name;
  }
}

}  // namespace
}  // namespace qt_test
