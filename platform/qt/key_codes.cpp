// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/key_codes.h"

#include <QKeyEvent>

#include "platform/display/input_keys.h"

namespace platform::qt {

namespace {

const char* NamedKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return "ArrowLeft";
    case Qt::Key_Right:
      return "ArrowRight";
    case Qt::Key_Up:
      return "ArrowUp";
    case Qt::Key_Down:
      return "ArrowDown";
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "Enter";
    case Qt::Key_Escape:
      return "Escape";
    case Qt::Key_Menu:
      return "ContextMenu";
    case Qt::Key_F10:
      return "F10";
    case Qt::Key_F11:
      return "F11";
    case Qt::Key_Pause:
      return "Pause";
    default:
      return "";
  }
}

}  // namespace

std::string KeyNameOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt's codes of the printable ASCII keys are their characters, letters in
  // upper case.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
    return std::string(1, static_cast<char>(key));
  return NamedKey(key);
}

std::optional<TKeyCode> KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
  return KeyCodeOfName(KeyNameOf(event), digit ? DigitCodeName(key - Qt::Key_0) : "");
}

TShiftState ShiftStateOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  TShiftState shift = 0;
  if (held & Qt::ShiftModifier) shift |= ssShift;
  if (held & Qt::ControlModifier) shift |= ssCtrl;
  if (held & Qt::AltModifier) shift |= ssAlt;
  return shift;
}

}  // namespace platform::qt
