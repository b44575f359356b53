#include "brisel/layout.h"

namespace brisel {

using Form = TFormBrisel;

const platform::TFormLayout<Form>& FormBriselLayout() {
  static const platform::TFormLayout<Form> layout{
      .Name = "FormBrisel",
      .Caption = "Brisel",
      .Bounds = {.Left = 224, .Top = 196, .Width = 827, .Height = 595},
      .ClientWidth = 819,
      .ClientHeight = 541,
      .Color = platform::clWhite,
      .Font = {.Name = "MS Sans Serif", .Height = -14, .AnsiCharset = false},
      .Icon = "org.briselquarnet.brisel",
      .Menu = &Form::MainMenu,
      .MenuItems =
          {
              {.Field = &Form::MenNeu,
               .Name = "MenNeu",
               .Caption = "Neu starten",
               .OnClick = "MenNeuClick"},
              {.Field = &Form::MenHalt,
               .Name = "MenHalt",
               .Caption = "Anhalten",
               .OnClick = "MenHaltClick"},
              {.Field = &Form::UMenEnde,
               .Name = "UMenEnde",
               .Caption = "Aufhoeren",
               .OnClick = "UMenEndeClick",
               .Parent = "MenHalt"},
              {.Field = &Form::MenWeiter,
               .Name = "MenWeiter",
               .Caption = "Weiter",
               .OnClick = "MenWeiterClick"},
              {.Field = &Form::MenInfo,
               .Name = "MenInfo",
               .Caption = "Info",
               .OnClick = "MenInfoClick"},
          },
      .Memos = {{
          .Field = &Form::UMenInfoMemo,
          .Name = "UMenInfoMemo",
          .Bounds = {.Left = 177, .Top = 0, .Width = 622, .Height = 346},
          .Color = platform::clYellow,
          .Font = {.Name = "Comic Sans MS", .Height = -15, .AnsiCharset = true},
          .ReadOnly = true,
          .Visible = false,
          .TabOrder = 0,
          .Lines =
              {
                  "Das Programm Brisel erlaubt es",
                  " eine Quelle zu setzen oder umzusetzen (linke Maustaste)",
                  " und bis zu 10 Zielpunkte",
                  "   zu setzen  (rechte Maustaste)",
                  "   zu ziehen  (linke Maustaste)",
                  "   zu löschen (rechte Maustaste)",
                  "",
                  "Weiter im Programm?  Hier",
                  "klicken!",
                  "",
                  "15.12.2026",
                  "Brisel-Projekt",
              },
          .OnClick = "UMenInfoMemoClick",
      }},
      .StaticTexts = {{
          .Field = &Form::TextLambda,
          .Name = "TextLambda",
          .Bounds = {.Left = 98, .Top = 59, .Width = 80, .Height = 20},
          .Caption = "Wellenlänge",
          .TabOrder = 1,
          .Visible = false,
      }},
      .Timers = {{.Field = &Form::TimerPhase,
                  .Name = "TimerPhase",
                  .Interval = 100,
                  .OnTimer = "TimerPhaseTimer"}},
      .OnActivate = "FormActivate",
      .OnMouseDown = "FormMouseDown",
      .OnMouseMove = "FormMouseMove",
      .OnMouseUp = "FormMouseUp",
  };
  return layout;
}

}  // namespace brisel
