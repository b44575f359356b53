// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "platform/forms/forms.h"
#include "programs/program_window.h"

namespace brisel {

// Brisel's main window: a column grating, and an animation that can be
// stopped ("Anhalten"), resumed ("Weiter") and quit ("Aufhoeren").
class TFormBrisel : public programs::TProgramWindow {
 public:
  TFormBrisel();  // loads the layout (layout.cpp): components and event bindings

  platform::TMenuItem* MenHalt = nullptr;
  platform::TMenuItem* UMenEnde = nullptr;
  platform::TMenuItem* MenWeiter = nullptr;

  void MenHaltClick(platform::TObject* Sender);
  void UMenEndeClick(platform::TObject* Sender);
  void MenWeiterClick(platform::TObject* Sender);
};

// The program's one window; Application.CreateForm stores it here.
extern TFormBrisel* FormBrisel;

}  // namespace brisel
