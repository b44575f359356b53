#include "quarnet/layout.h"

namespace quarnet {

using Form = TFrmQuarnet;

const platform::TFormLayout<Form>& FrmQuarnetLayout() {
  static const platform::TFormLayout<Form> layout{
      .Name = "FrmQuarnet",
      .Caption = "Quarnet",
      .Bounds = {.Left = 269, .Top = 205, .Width = 827, .Height = 595},
      .ClientWidth = 819,
      .ClientHeight = 541,
      .Color = platform::clWhite,
      .Font = {.Name = "MS Sans Serif", .Height = -14, .AnsiCharset = false},
      .Icon = "org.briselquarnet.quarnet",
      .Menu = &Form::MainMenu,
      .MenuItems =
          {
              {.Field = &Form::MenNeu,
               .Name = "MenNeu",
               .Caption = "Neu starten",
               .OnClick = "MenNeuClick"},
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
                  "Wenn man mit der linken Maustaste eine Quelle setzt,",
                  "wird automatisch ein Zielpunkt gesetzt.",
                  "Mit der rechten Maustaste können weitere Zielpunkte",
                  "gesetzt werden",
                  "Zielpunkte können verschoben werden,",
                  "der Uuellpunkt kann immer nur neu gesetzt werden.",
                  "",
                  "Weiter im Programm?  Hier",
                  "klicken!",
                  "",
                  "15.12.2026",
                  "Quarnet-Projekt",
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

}  // namespace quarnet
