// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/run_program.h"
#include "quarnet/frm_quarnet.h"

// Passes the command line and the window pointer to the Qt runner and returns its result.
int main(int argc, char** argv) {
  return platform::qt::RunProgram(argc, argv, "quarnet", quarnet::FrmQuarnet);
}
