// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "brisel/layout.h"

#include "programs/window_layout.h"

namespace brisel {

namespace {

using Form = TFormBrisel;

// "Anhalten" opens a drop-down; opening it fires its click.
platform::TMenuItemLayout<Form> MenHaltLayout() {
  // Builds the window description that the form's constructor loads: Brisel supplies its own menu,
  // texts and position, and ProgramWindowLayout makes the complete form layout from them. Each
  // menu entry pairs a pointer to the form's field with a pointer to its click method, so the
  // description names no particular form object.
  platform::TMenuItemLayout<Form> item{.Field = &Form::MenHalt,
                                       .Name = "MenHalt",
                                       .Caption = "Anhalten",
                                       .OnClick = &Form::MenHaltClick};
  // Sits inside the drop-down of "Anhalten", so the animation is already paused by the time
  // "Aufhoeren" can be clicked there.
  item.Items.push_back({.Field = &Form::UMenEnde,
                        .Name = "UMenEnde",
                        .Caption = "Aufhoeren",
                        .OnClick = &Form::UMenEndeClick});
  return item;
}

}  // namespace

const platform::TFormLayout<Form>& FormBriselLayout() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const platform::TFormLayout<Form> layout = programs::ProgramWindowLayout<Form>({
      .Name = "FormBrisel",
      .Caption = "Brisel",
      .Left = 224,
      .Top = 196,
      .Icon = "org.briselquarnet.brisel",
      .OwnMenuItems = {MenHaltLayout(),
                       {.Field = &Form::MenWeiter,
                        .Name = "MenWeiter",
                        .Caption = "Weiter",
                        .OnClick = &Form::MenWeiterClick}},
      .Description = {"Das Programm Brisel erlaubt es",
                      " eine Quelle zu setzen oder umzusetzen (linke Maustaste)",
                      " und bis zu 10 Zielpunkte", "   zu setzen  (rechte Maustaste)",
                      "   zu ziehen  (linke Maustaste)", "   zu löschen (rechte Maustaste)"},
      .Date = "15.12.2026",
      .Credit = "Brisel-Projekt",
  });
  return layout;
}

}  // namespace brisel
