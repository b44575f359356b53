// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/run_program.h"
#include "quarnet/frm_quarnet.h"

// Starts Quarnet through the web runner, which gets no command line.
int main() {
  return platform::web::RunProgram("quarnet", quarnet::FrmQuarnet);
}
