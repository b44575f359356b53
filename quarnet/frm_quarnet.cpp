// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "quarnet/frm_quarnet.h"

#include "core/program.h"
#include "platform/forms/layout.h"
#include "quarnet/layout.h"

namespace quarnet {

// The base part is built from Quarnet's description before the layout is loaded into it; the
// window pointer starts out null.
TFrmQuarnet* FrmQuarnet = nullptr;

TFrmQuarnet::TFrmQuarnet() : TProgramWindow(core::QuarnetProgram) {
  platform::LoadLayout(*this, FrmQuarnetLayout());
}

}  // namespace quarnet
