// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "brisel/form_brisel.h"
#include "platform/web/run_program.h"

// Hands Brisel's window pointer to the web runner and returns its result.
int main() {
  return platform::web::RunProgram("brisel", brisel::FormBrisel);
}
