// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "brisel/form_brisel.h"
#include "platform/win32/run_program.h"

// Hands Brisel's window pointer and the initial show state to the Win32 runner and returns its
// result.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  return platform::win32::RunProgram("brisel", showCommand, brisel::FormBrisel);
}
