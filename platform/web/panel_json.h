// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>

#include "platform/forms/panel.h"

namespace platform::web {

// The tool panel as the page builds it: its title and its controls in
// order, each with its kind ("toggle", "number", "button", "choice",
// "plot", "table"), id, caption, key (the letter, "" for none) and the
// fields of its kind.
std::string PanelJson(const TPanel& panel);

}  // namespace platform::web
