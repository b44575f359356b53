// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/event_trace.h"

#include <cstdio>
#include <cstdlib>

namespace platform::win32 {

void TraceEvent(const char* what) {
  static std::FILE* const log = [] {
    const char* path = std::getenv("BQ_EVENT_LOG");
    return path && *path ? std::fopen(path, "a") : nullptr;
  }();
  if (!log) return;
  std::fprintf(log, "bq-event: %s\n", what);
  std::fflush(log);  // the test reads while the program runs
}

}  // namespace platform::win32
