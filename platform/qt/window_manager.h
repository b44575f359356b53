// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

namespace platform::qt {

// What happens to a new top-level window's frame once it is shown.
enum class TWindowFrame {
  None,     // no frame comes later: none at all, or one the platform draws at once
  Coming,   // a window manager frames it some time after it is mapped
  Unknown,  // on an X server that the host cannot ask (built without its X11
            // path): a manager's frame is there by the first expose, or never
};

// Asked of the X server where the host has its X11 path and Qt's platform
// is xcb: a window manager counts when it announces itself
// (_NET_SUPPORTING_WM_CHECK on the root window, confirmed on the check
// window itself, so that a stale property left by a manager that has gone
// does not count).
TWindowFrame ExpectedWindowFrame();

}  // namespace platform::qt
