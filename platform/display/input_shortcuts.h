// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms/form_keys.h"

namespace platform {

// What a key combination does in the window around the form, before the
// form sees the key. Numbered for the page's module entry point.
enum class TShortcut : std::int32_t {
  None = 0,
  CopyScene = 1,   // Ctrl+C
  PasteScene = 2,  // Ctrl+V
  ZoomIn = 3,      // Ctrl+Plus, also Ctrl+= (Plus unshifted on US keyboards)
  ZoomOut = 4,     // Ctrl+Minus
  ResetZoom = 5,   // Ctrl+0
  FullScreen = 6,  // F11
  MenuBar = 7,     // F10
};

// The shortcut of a key, named as KeyboardEvent.key names it (letters in
// either case), with the shift bits held (ssShift, ssCtrl, ssAlt).
TShortcut ShortcutOf(std::string_view key, std::uint32_t shift);

}  // namespace platform
