// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

class QMainWindow;

namespace platform::qt {
class TShortcutKeys;
}

namespace platform::qt {

// The menu bar from the keyboard, as desktop users expect: F10, and Alt
// pressed and released alone, put the first item of the bar under the
// keyboard; the arrows, Return and Escape then work in the bar and its
// drop-downs (Qt's own menu bar handling).
void InstallMenuKeys(QMainWindow& window, TShortcutKeys& shortcuts);

// Puts the first item of the window's menu bar under the keyboard.
void OpenMenuBar(QMainWindow& window);

}  // namespace platform::qt
