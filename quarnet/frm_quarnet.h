// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "programs/program_window.h"

namespace quarnet {

// Quarnet's main window: a lattice grating, an animation that always runs,
// and a new source that brings its mirrored target.
class TFrmQuarnet : public programs::TProgramWindow {
 public:
  TFrmQuarnet();  // loads the layout (layout.cpp): components and event bindings
};

// The program's one window; Application.CreateForm stores it here.
extern TFrmQuarnet* FrmQuarnet;

}  // namespace quarnet
