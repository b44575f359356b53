// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/display/input_shortcuts.h"

#include <array>

namespace platform {

namespace {

// Decides what a key does around the form by scanning one table of bindings, each with a key name,
// the shift bits it needs and those it tolerates. The panel's key handling asks the same table
// first, so its toggle key is bound in one place. Nothing here keeps state between calls.
struct TBinding {
  std::string_view Key;
  std::uint32_t Held;     // the shift bits that must be held
  std::uint32_t Ignored;  // bits that may be held as well
  TShortcut Action;
};

// Shift is ignored with the zoom keys: "+" takes it on many layouts.
constexpr std::array<TBinding, 9> Bindings{{
    {"c", ssCtrl, 0, TShortcut::CopyScene},
    {"v", ssCtrl, 0, TShortcut::PasteScene},
    {"+", ssCtrl, ssShift, TShortcut::ZoomIn},
    {"=", ssCtrl, ssShift, TShortcut::ZoomIn},
    {"-", ssCtrl, ssShift, TShortcut::ZoomOut},
    {"0", ssCtrl, 0, TShortcut::ResetZoom},
    {"F11", 0, 0, TShortcut::FullScreen},
    {"F10", 0, 0, TShortcut::MenuBar},
    {"F2", 0, 0, TShortcut::Panel},
}};

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the pressed key is lowered, so a one-letter binding must be written in lower case. Longer
// names such as "F10" must match exactly.
bool SameKey(std::string_view bound, std::string_view key) {
  if (bound.size() == 1 && key.size() == 1) return bound[0] == Lower(key[0]);
  return bound == key;
}

}  // namespace

TShortcut ShortcutOf(std::string_view key, std::uint32_t shift) {
  // Ctrl+Shift with "+" leaves ssCtrl once ssShift is masked out, so it zooms in; Ctrl+Shift with
  // "c" keeps both bits and matches nothing.
  for (const TBinding& b : Bindings)
    if (SameKey(b.Key, key) && (shift & ~b.Ignored) == b.Held) return b.Action;
  return TShortcut::None;
}

bool RepeatsWhileHeld(TShortcut shortcut) {
  return shortcut != TShortcut::FullScreen && shortcut != TShortcut::MenuBar &&
         shortcut != TShortcut::Panel;
}

TPanelKey PanelKeyOf(std::string_view key, std::uint32_t shift, bool typing) {
  const bool plain = (shift & (ssCtrl | ssAlt)) == 0;
  // Closing is decided before typing is looked at, so F2 and Escape work from a text field too.
  // Shift does not stop Escape, but it does stop F2.
  if (ShortcutOf(key, shift) == TShortcut::Panel || (plain && key == "Escape"))
    return {TPanelKey::TKind::Close};
  // Longer names such as "Enter" become '\0', which fails the letter range below and leaves the
  // key to the focused control.
  const char letter = key.size() == 1 ? Lower(key[0]) : '\0';
  if (!plain || typing || letter < 'a' || letter > 'z') return {};
  return {TPanelKey::TKind::Control, static_cast<TKeyCode>(letter - 'a' + 'A')};
}

const char* ShortcutName(TShortcut shortcut) {
  switch (shortcut) {
    case TShortcut::CopyScene:
      return "copy-scene";
    case TShortcut::PasteScene:
      return "paste-scene";
    case TShortcut::ZoomIn:
      return "zoom-in";
    case TShortcut::ZoomOut:
      return "zoom-out";
    case TShortcut::ResetZoom:
      return "reset-zoom";
    case TShortcut::FullScreen:
      return "full-screen";
    case TShortcut::MenuBar:
      return "menu-bar";
    case TShortcut::Panel:
      return "panel";
    case TShortcut::None:
      break;
  }
  return "";
}

}  // namespace platform
