// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>

namespace platform::qt {

// Ends the program with one line in German and English and exit code 1,
// instead of Qt's abort or a crash, when the window system fails it:
// - no display to be had at start-up (none set, unreachable, not
//   authorised, a Wayland session without X11 support);
// - the connection to the display breaks while the program runs (the
//   session ends, the X server dies, the client is killed off the display);
// - the main window is destroyed by someone else without a close request.
// Construct it first thing in main() and keep it to the end of main().
class TDisplayGuard {
 public:
  // programName: the name the program is started by ("brisel").
  explicit TDisplayGuard(std::string programName);
  ~TDisplayGuard();
  TDisplayGuard(const TDisplayGuard&) = delete;
  TDisplayGuard& operator=(const TDisplayGuard&) = delete;
};

}  // namespace platform::qt
