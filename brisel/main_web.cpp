// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisel/form_brisel.h"
#include "platform/web/run_program.h"

int main() {
  return platform::web::RunProgram("brisel", brisel::FormBrisel);
}
