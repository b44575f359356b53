// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/key_codes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <utility>

#include "platform/display/input_keys.h"

namespace platform::qt {

namespace {

// Qt's portable names of keys that the browsers name otherwise; the rest
// ("F10", "Pause", "Home", ...) are the same in both.
constexpr std::pair<const char*, const char*> BrowserNames[] = {
    {"Left", "ArrowLeft"},  {"Right", "ArrowRight"}, {"Up", "ArrowUp"},       {"Down", "ArrowDown"},
    {"Return", "Enter"},    {"Esc", "Escape"},       {"Menu", "ContextMenu"}, {"PgUp", "PageUp"},
    {"PgDown", "PageDown"}, {"Del", "Delete"},       {"Ins", "Insert"},
};

}  // namespace

std::string KeyNameOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt's codes of the printable ASCII keys are their characters, letters in
  // upper case.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
    return std::string(1, static_cast<char>(key));
  if (key == Qt::Key_Enter) return "Enter";  // on the keypad
  if (key == 0 || key == Qt::Key_unknown) return "";
  const std::string name = QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
  for (const auto& [qt, browser] : BrowserNames)
    if (name == qt) return browser;
  return name;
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
