// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// Marks a C entry point the page calls: kept and exported by the module.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define BQ_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define BQ_EXPORT
#endif
