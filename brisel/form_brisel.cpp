// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "brisel/form_brisel.h"

#include "brisel/layout.h"
#include "core/program.h"
#include "platform/forms/layout.h"

namespace brisel {

// Gives the shared program window Brisel's description and layout, and turns its three menu clicks
// into pause, close and resume. The base class is constructed before LoadLayout works on the
// object.
TFormBrisel* FormBrisel = nullptr;

TFormBrisel::TFormBrisel() : TProgramWindow(core::BriselProgram) {
  platform::LoadLayout(*this, FormBriselLayout());
}

void TFormBrisel::MenHaltClick(platform::TObject*) {
  PauseAnimation();
}

void TFormBrisel::UMenEndeClick(platform::TObject*) {
  Close();
}

void TFormBrisel::MenWeiterClick(platform::TObject*) {
  ResumeAnimation();
}

}  // namespace brisel
