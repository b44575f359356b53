// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

namespace platform::win32 {

// With BQ_EVENT_LOG naming a file in the environment, appends one line
// "bq-event: <what>" to it after each handled input event and tick, so that
// a test driving the real program (under wine, where standard error of a
// windowed program is not dependable) can tell which of its inputs have
// been handled. Off otherwise.
void TraceEvent(const char* what);

}  // namespace platform::win32
