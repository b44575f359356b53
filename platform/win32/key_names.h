// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// A key as the shared tables name keys: "F1" .. "F24", "Escape", else the character
// the key types without Shift on the current layout ("c", "+", "0"); the
// keypad's plus, minus and digits as the characters they type.
std::string KeyNameOf(UINT vk);
// The shift bits (ssShift, ssCtrl, ssAlt) held now.
std::uint32_t HeldShiftState();

}  // namespace platform::win32
