// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/run_program.h"
#include "quarnet/frm_quarnet.h"

// Passes the show command on to the Win32 runner; the other parameters stay unnamed.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  return platform::win32::RunProgram("quarnet", showCommand, quarnet::FrmQuarnet);
}
