// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/event_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::qt {

void TraceEvent(const char* what) {
  static const bool on = [] {
    const char* value = std::getenv("BQ_EVENT_TRACE");
    return value && std::strcmp(value, "1") == 0;
  }();
  if (on) std::fprintf(stderr, "bq-event: %s\n", what);  // stderr is unbuffered
}

}  // namespace platform::qt
