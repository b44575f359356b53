// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <chrono>
#include <functional>

namespace e2e {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Asks whether the condition holds, again every `every`, until it does or
// the timeout has passed; true when it held. For what is seen only by
// asking: the X server's windows, their geometry, focus and pixels, a
// child's exit. (What the program says, it says in its event log, which
// wakes its waiters itself.)
bool PollUntil(const std::function<bool()>& holds, milliseconds timeout,
               milliseconds every = milliseconds(20));

}  // namespace e2e
