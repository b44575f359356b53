// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <optional>
#include <string>

#include "platform/forms/forms.h"

class QKeyEvent;

namespace platform::qt {

// A Qt key by the browsers' name of it (KeyboardEvent.key), the vocabulary
// of the shared key and shortcut tables: printable keys as their character,
// the named keys those tables know; "" for others.
std::string KeyNameOf(const QKeyEvent& event);
// The form's key code of a Qt key (platform/display/input_keys.h).
std::optional<TKeyCode> KeyCodeOf(const QKeyEvent& event);
// Shift, Ctrl and Alt as held with the key.
TShiftState ShiftStateOf(const QKeyEvent& event);

}  // namespace platform::qt
