// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>

namespace platform {

// Keys as the form's OnKeyDown receives them: the framework's virtual key
// codes (letters and digits are their upper-case characters).
using TKeyCode = std::uint16_t;

constexpr TKeyCode VK_RETURN = 0x0D;
constexpr TKeyCode VK_SHIFT = 0x10;
constexpr TKeyCode VK_PAUSE = 0x13;
constexpr TKeyCode VK_ESCAPE = 0x1B;
constexpr TKeyCode VK_SPACE = 0x20;
constexpr TKeyCode VK_LEFT = 0x25;
constexpr TKeyCode VK_UP = 0x26;
constexpr TKeyCode VK_RIGHT = 0x27;
constexpr TKeyCode VK_DOWN = 0x28;
constexpr TKeyCode VK_APPS = 0x5D;  // the context-menu key
constexpr TKeyCode VK_F10 = 0x79;

// Bits of TShiftState for the keys held with a key.
constexpr std::uint32_t ssShift = 1u << 0;
constexpr std::uint32_t ssAlt = 1u << 1;
constexpr std::uint32_t ssCtrl = 1u << 2;

}  // namespace platform
