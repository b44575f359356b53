// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// <windows.h> for the host's files, included after the form model's headers:
// it defines macros (RGB, VK_RETURN, ...) that would rewrite their
// declarations, and min and max unless told not to.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
