// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

namespace platform::qt {

// True when the application talks to an X server on which a window manager
// announces itself (_NET_SUPPORTING_WM_CHECK on the root window, confirmed
// on the check window itself, so that a stale property left by a manager
// that has gone does not count). Such a manager puts a frame around each
// top-level window some time after it is mapped.
bool WindowManagerFramesWindows();

}  // namespace platform::qt
