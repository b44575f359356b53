// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "brisel/form_brisel.h"
#include "platform/forms/layout.h"

namespace brisel {

// Brisel's window as designed: place, size, menu, panel, static text, timer.
const platform::TFormLayout<TFormBrisel>& FormBriselLayout();

}  // namespace brisel
