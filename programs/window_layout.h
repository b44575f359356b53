// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/layout.h"
#include "programs/program_window.h"

namespace programs {

// What one program's window has of its own; everything else of the layout is
// the same in both programs.
template <typename F>
struct TProgramDesign {
  std::string_view Name{};
  std::string_view Caption{};
  std::int32_t Left = 0, Top = 0;
  std::string_view Icon{};  // the icon's name in the desktop's icon theme
  // Menu bar items between "Neu starten" and "Info".
  std::vector<platform::TMenuItemLayout<F>> OwnMenuItems{};
  // The information text: what the program lets the user do, then the date
  // and the credit below "Weiter im Programm?  Hier klicken!".
  std::vector<std::string_view> Description{};
  std::string_view Date{};
  std::string_view Credit{};
};

std::vector<std::string_view> InformationLines(std::vector<std::string_view> description,
                                               std::string_view date, std::string_view credit);

// The window as designed on a 120-dpi screen: 827 x 595 outside, white, the
// yellow panel, the hidden static text, the 100 ms timer and the handlers of
// TProgramWindow bound to the window's events.
template <typename F>
platform::TFormLayout<F> ProgramWindowLayout(TProgramDesign<F> design) {
  using W = TProgramWindow;
  std::vector<platform::TMenuItemLayout<F>> menu{{.Field = &W::MenNeu,
                                                  .Name = "MenNeu",
                                                  .Caption = "Neu starten",
                                                  .OnClick = &W::MenNeuClick}};
  for (auto& item : design.OwnMenuItems) menu.push_back(std::move(item));
  menu.push_back(
      {.Field = &W::MenInfo, .Name = "MenInfo", .Caption = "Info", .OnClick = &W::MenInfoClick});
  return {
      .Name = design.Name,
      .Caption = design.Caption,
      .Bounds = {.Left = design.Left, .Top = design.Top, .Width = 827, .Height = 595},
      .ClientWidth = 819,
      .ClientHeight = 541,
      .Color = platform::clWhite,
      .Font = {.Name = "MS Sans Serif", .Height = -14, .AnsiCharset = false},
      .Icon = design.Icon,
      .Menu = &W::MainMenu,
      .MenuItems = std::move(menu),
      .Memos = {{
          .Field = &W::UMenInfoMemo,
          .Name = "UMenInfoMemo",
          .Bounds = {.Left = 177, .Top = 0, .Width = 622, .Height = 346},
          .Color = platform::clYellow,
          .Font = {.Name = "Comic Sans MS", .Height = -15, .AnsiCharset = true},
          .ReadOnly = true,
          .Visible = false,
          .TabOrder = 0,
          .Lines = InformationLines(std::move(design.Description), design.Date, design.Credit),
          .OnClick = &W::UMenInfoMemoClick,
      }},
      .StaticTexts = {{
          .Field = &W::TextLambda,
          .Name = "TextLambda",
          .Bounds = {.Left = 98, .Top = 59, .Width = 80, .Height = 20},
          .Caption = "Wellenlänge",
          .TabOrder = 1,
          .Visible = false,
      }},
      .Timers = {{.Field = &W::TimerPhase,
                  .Name = "TimerPhase",
                  .Interval = 100,
                  .OnTimer = &W::TimerPhaseTimer}},
      .OnActivate = &W::FormActivate,
      .OnMouseDown = &W::FormMouseDown,
      .OnMouseMove = &W::FormMouseMove,
      .OnMouseUp = &W::FormMouseUp,
      .OnKeyDown = &W::FormKeyDown,
  };
}

}  // namespace programs
