// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Key names to the form's key codes, shortcuts, and the cursor marks.

#include "platform/display/input_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "platform/display/input_shortcuts.h"
#include "platform/display/pointer_marks.h"

namespace platform {
namespace {

// Checks the pure lookups between the page's key events and the form: key names to key codes, key
// plus modifiers to a window shortcut or a panel action, and the marks drawn for the cursor. The
// functions are called directly with no window, so cases share nothing and their order is free.
// Most tests walk a table of inputs with the expected answer beside them, refusals included, and
// print the input when a row fails.
struct KeyCase {
  std::string_view key;
  std::string_view code;
  std::optional<TKeyCode> expected;
};

// The key string decides for named keys and letters, the code string for digits of the top row. So
// "z" on KeyY gives Z, while "!" on Digit1 still gives 1. A digit key with a Numpad code is
// refused, though Enter is taken from either place. Names must match exactly: "arrowleft" and the
// key "Digit1" give no code.
TEST(KeyNames, NamedKeysLettersAndTopRowDigits) {
  const KeyCase cases[] = {
      {"ArrowLeft", "ArrowLeft", VK_LEFT},
      {"ArrowUp", "ArrowUp", VK_UP},
      {"ArrowRight", "ArrowRight", VK_RIGHT},
      {"ArrowDown", "ArrowDown", VK_DOWN},
      {" ", "Space", VK_SPACE},
      {"Enter", "Enter", VK_RETURN},
      {"Enter", "NumpadEnter", VK_RETURN},
      {"Escape", "Escape", VK_ESCAPE},
      {"ContextMenu", "ContextMenu", VK_APPS},
      {"F10", "F10", VK_F10},
      {"Pause", "Pause", VK_PAUSE},
      {"q", "KeyQ", TKeyCode{'Q'}},
      {"Q", "KeyQ", TKeyCode{'Q'}},
      {"z", "KeyY", TKeyCode{'Z'}},  // German layout: the letter typed counts
      {"a", "KeyA", TKeyCode{'A'}},
      {"0", "Digit0", TKeyCode{'0'}},
      {"!", "Digit1", TKeyCode{'1'}},  // Shift+1: the digit's place counts
      {"9", "Digit9", TKeyCode{'9'}},
      {"1", "Numpad1", std::nullopt},
      {"Shift", "ShiftLeft", std::nullopt},
      {"Tab", "Tab", std::nullopt},
      {"F11", "F11", std::nullopt},
      {"ä", "Quote", std::nullopt},
      {"ab", "", std::nullopt},
      {"", "", std::nullopt},
      {"Digit1", "", std::nullopt},
      {"arrowleft", "", std::nullopt},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(KeyCodeOfName(c.key, c.code), c.expected) << "key '" << c.key << "' " << c.code;
}

TEST(KeyNames, DigitCodesRoundTripAndRefuseOthers) {
  // The empty key leaves the code string alone to decide, so this also proves that DigitCodeName
  // writes the very names KeyCodeOfName reads.
  for (int digit = 0; digit <= 9; ++digit)
    EXPECT_EQ(KeyCodeOfName("", DigitCodeName(digit)), TKeyCode('0' + digit));
  EXPECT_EQ(DigitCodeName(-1), "");
  EXPECT_EQ(DigitCodeName(10), "");
}

struct ShortcutCase {
  std::string_view key;
  std::uint32_t shift;
  TShortcut expected;
};

// Modifiers must match exactly, except that the plus and minus zooms also accept Shift, since on
// many layouts those characters need it. Ctrl with Alt is refused throughout, and the function
// keys work only without modifiers. Letters match in either case, but the whole string counts:
// "cc" is nothing.
TEST(Shortcuts, WhichCombinationDoesWhat) {
  const ShortcutCase cases[] = {
      {"c", ssCtrl, TShortcut::CopyScene},
      {"C", ssCtrl, TShortcut::CopyScene},
      {"v", ssCtrl, TShortcut::PasteScene},
      {"c", ssCtrl | ssShift, TShortcut::None},
      {"c", ssCtrl | ssAlt, TShortcut::None},
      {"c", 0, TShortcut::None},
      {"v", ssAlt, TShortcut::None},
      {"+", ssCtrl, TShortcut::ZoomIn},
      {"+", ssCtrl | ssShift, TShortcut::ZoomIn},
      {"=", ssCtrl, TShortcut::ZoomIn},
      {"+", 0, TShortcut::None},
      {"+", ssCtrl | ssAlt, TShortcut::None},
      {"-", ssCtrl, TShortcut::ZoomOut},
      {"-", ssCtrl | ssShift, TShortcut::ZoomOut},
      {"0", ssCtrl, TShortcut::ResetZoom},
      {"0", ssCtrl | ssShift, TShortcut::None},
      {"0", 0, TShortcut::None},
      {"F11", 0, TShortcut::FullScreen},
      {"F11", ssShift, TShortcut::None},
      {"F10", 0, TShortcut::MenuBar},
      {"F10", ssShift, TShortcut::None},  // the context menu's key, left to the form
      {"F2", 0, TShortcut::Panel},
      {"F2", ssCtrl, TShortcut::None},
      {"F1", 0, TShortcut::None},
      {"ArrowLeft", ssCtrl, TShortcut::None},
      {"", ssCtrl, TShortcut::None},
      {"cc", ssCtrl, TShortcut::None},
  };
  for (const ShortcutCase& c : cases)
    EXPECT_EQ(ShortcutOf(c.key, c.shift), c.expected) << "'" << c.key << "' shift " << c.shift;
}

TEST(Shortcuts, EachHasItsOwnNameForThePage) {
  const TShortcut all[] = {TShortcut::CopyScene, TShortcut::PasteScene, TShortcut::ZoomIn,
                           TShortcut::ZoomOut,   TShortcut::ResetZoom,  TShortcut::FullScreen,
                           TShortcut::MenuBar,   TShortcut::Panel};
  std::set<std::string_view> names;
  for (const TShortcut s : all) names.insert(ShortcutName(s));
  // A set drops duplicates, so equal sizes mean that no two shortcuts share a name. The empty name
  // must not be among them because it stands for None.
  EXPECT_EQ(names.size(), std::size(all));
  EXPECT_EQ(names.count(""), 0u);
  EXPECT_STREQ(ShortcutName(TShortcut::None), "");
  EXPECT_STREQ(ShortcutName(TShortcut::MenuBar), "menu-bar");
}

// In the panel: F2 and Escape close it, also while a field takes text; a
// letter (either case, Shift allowed as on the drawing) works its control,
// but not with Ctrl or Alt, and not into a field that takes text.
TEST(Shortcuts, KeysInThePanel) {
  using TKind = TPanelKey::TKind;
  struct Case {
    std::string_view key;
    std::uint32_t shift;
    bool typing;
    TKind kind;
    // Stays 0 unless the kind is Control.
    TKeyCode letter;
  };
  const Case cases[] = {
      {"F2", 0, false, TKind::Close, 0},
      {"F2", 0, true, TKind::Close, 0},
      {"Escape", 0, true, TKind::Close, 0},
      {"Escape", ssShift, false, TKind::Close, 0},
      {"Escape", ssCtrl, false, TKind::None, 0},
      {"F2", ssCtrl, false, TKind::None, 0},
      {"i", 0, false, TKind::Control, 'I'},
      {"S", ssShift, false, TKind::Control, 'S'},
      {"s", 0, true, TKind::None, 0},
      {"s", ssCtrl, false, TKind::None, 0},
      {"s", ssAlt, false, TKind::None, 0},
      {"7", 0, false, TKind::None, 0},
      {"Enter", 0, false, TKind::None, 0},
      {"", 0, false, TKind::None, 0},
  };
  for (const Case& c : cases) {
    const TPanelKey got = PanelKeyOf(c.key, c.shift, c.typing);
    EXPECT_EQ(got.Kind, c.kind) << "'" << c.key << "' shift " << c.shift << " typing " << c.typing;
    // Checked for refused and closing keys too, so a letter cannot leak out beside another kind.
    EXPECT_EQ(got.Letter, c.letter) << "'" << c.key << "'";
  }
}

TEST(PointerMarks, RingEnclosesNineByNinePixelsAndStaysInRangeAtTheEnds) {
  // The rectangle's right and bottom edges are exclusive: 100 - 4 = 96 up to 100 + 5 = 105 covers
  // nine pixels, with the cursor in the middle one.
  EXPECT_EQ(KeyCursorRing({100, 50}), (TRect{96, 46, 105, 55}));
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  // At the ends of the range the edge that would overflow stops at the limit, so the ring gets
  // smaller there but never turns inside out.
  EXPECT_EQ(KeyCursorRing({Max, Min}), (TRect{Max - 4, Min, Max, Min + 5}));
  EXPECT_EQ(KeyCursorRing({Min, Max}), (TRect{Min, Max - 4, Min + 5, Max}));
}

TEST(PointerMarks, OnlyTheCrossIsTheTargetCursor) {
  EXPECT_TRUE(IsCrossCursor(crCross));
  EXPECT_FALSE(IsCrossCursor(crArrow));
  EXPECT_FALSE(IsCrossCursor(crDefault));
  EXPECT_STREQ(CssCursorName(crCross), "crosshair");
  EXPECT_STREQ(CssCursorName(crArrow), "default");
}

}  // namespace
}  // namespace platform
