// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <optional>

#include "platform/forms/forms.h"

class QKeyEvent;

namespace platform::qt {

// The form's key code of a Qt key, for the keys the form model knows.
std::optional<TKeyCode> KeyCodeOf(const QKeyEvent& event);
// Shift, Ctrl and Alt as held with the key.
TShiftState ShiftStateOf(const QKeyEvent& event);

}  // namespace platform::qt
