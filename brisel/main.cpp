// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "brisel/form_brisel.h"
#include "platform/qt/run_program.h"

// Hands Brisel's window pointer to the Qt runner, whose result becomes the exit code.
int main(int argc, char** argv) {
  return platform::qt::RunProgram(argc, argv, "brisel", brisel::FormBrisel);
}
