// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "platform/forms/layout.h"
#include "quarnet/frm_quarnet.h"

namespace quarnet {

// Quarnet's window as designed: place, size, menu, panel, static text, timer.
const platform::TFormLayout<TFrmQuarnet>& FrmQuarnetLayout();

}  // namespace quarnet
