// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace platform::qt {

// The program's icon at every size compiled into the program under
// :/icons/<size>/apps/<name>.png; null when none is there.
QIcon ProgramIcon(const QString& name);

// Window icon and, where the window system names windows by desktop file
// (Wayland), the desktop file's id: the programs use the icon's name for both.
void ApplyProgramIdentity(QWidget& window, const QString& name);

}  // namespace platform::qt
