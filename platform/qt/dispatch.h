// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <functional>

namespace platform::qt {

// The one way an event reaches the form model: the window runs the handler,
// shows on the screen what it drew, and notes the event in the opt-in trace
// under its name (none: not traced).
using TDispatch = std::function<void(const char* traceName, const std::function<void()>& handler)>;

}  // namespace platform::qt
