// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

namespace platform::qt {

// With BQ_EVENT_TRACE=1 in the environment, writes one line
// "bq-event: <what>" to standard error after each handled input event and
// tick, so that a test driving the real program can tell which of its
// inputs have been handled and which ticks came after them. Off otherwise.
void TraceEvent(const char* what);

}  // namespace platform::qt
