// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/poll.h"

#include <thread>

namespace e2e {

// The condition is asked before the deadline is checked, so a zero or negative timeout still asks
// once, and so does the last sleep.
bool PollUntil(const std::function<bool()>& holds, milliseconds timeout, milliseconds every) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (holds()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(every);
  }
}

}  // namespace e2e
