// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms/form_keys.h"

namespace platform {

// What a key combination does in the window around the form, before the
// form sees the key.
enum class TShortcut : std::uint8_t {
  None,
  CopyScene,   // Ctrl+C
  PasteScene,  // Ctrl+V
  ZoomIn,      // Ctrl+Plus, also Ctrl+= (Plus unshifted on US keyboards)
  ZoomOut,     // Ctrl+Minus
  ResetZoom,   // Ctrl+0
  FullScreen,  // F11
  MenuBar,     // F10
  Panel,       // F2: the "Versuch" panel opened or closed
};

// The shortcut of a key, named as KeyboardEvent.key names it (letters in
// either case), with the shift bits held (ssShift, ssCtrl, ssAlt).
TShortcut ShortcutOf(std::string_view key, std::uint32_t shift);

// Whether a held key repeats the shortcut: the toggles (full screen, the
// menu bar, the panel) act once a press.
bool RepeatsWhileHeld(TShortcut shortcut);

// Its name for the page: "copy-scene", ..., "menu-bar"; "" for None.
const char* ShortcutName(TShortcut shortcut);

// What a key does while the "Versuch" panel (its tool window, or its part
// of the page) has the keyboard: the panel's shortcut or Escape closes it;
// a letter without Ctrl or Alt works the control with that letter, as on
// the drawing, unless the focused field takes typed text; anything else is
// the focused control's own.
struct TPanelKey {
  enum class TKind : std::uint8_t { None, Close, Control };
  TKind Kind = TKind::None;
  TKeyCode Letter = 0;  // 'A' .. 'Z' for Control
};
TPanelKey PanelKeyOf(std::string_view key, std::uint32_t shift, bool typing);

}  // namespace platform
