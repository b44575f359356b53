// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <optional>
#include <string_view>

#include "platform/forms/form_keys.h"

namespace platform {

// The form's key code of a key by its names in the browsers' vocabulary
// (KeyboardEvent.key and .code): the named keys by `key` ("ArrowLeft",
// " ", "Enter", "F10", ...), letters as typed, digits by their place on
// the keyboard's top row (`code` "Digit0" .. "Digit9"), whatever Shift
// makes of them. Other hosts name their keys so and ask here.
std::optional<TKeyCode> KeyCodeOfName(std::string_view key, std::string_view code);

// The `code` of a top-row digit, for hosts that know the digit only.
std::string_view DigitCodeName(int digit);

}  // namespace platform
