// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "quarnet/layout.h"

#include "programs/window_layout.h"

namespace quarnet {

// Fills in what Quarnet's window has of its own and lets ProgramWindowLayout add the rest.
// OwnMenuItems is left out, so the menu holds just "Neu starten" and "Info".
const platform::TFormLayout<TFrmQuarnet>& FrmQuarnetLayout() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const platform::TFormLayout<TFrmQuarnet> layout =
      programs::ProgramWindowLayout<TFrmQuarnet>({
          .Name = "FrmQuarnet",
          .Caption = "Quarnet",
          .Left = 269,
          .Top = 205,
          .Icon = "org.briselquarnet.quarnet",
          .Description = {"Wenn man mit der linken Maustaste eine Quelle setzt,",
                          "wird automatisch ein Zielpunkt gesetzt.",
                          "Mit der rechten Maustaste können weitere Zielpunkte", "gesetzt werden",
                          "Zielpunkte können verschoben werden,",
                          "der Uuellpunkt kann immer nur neu gesetzt werden."},
          .Date = "15.12.2026",
          .Credit = "Quarnet-Projekt",
      });
  return layout;
}

}  // namespace quarnet
