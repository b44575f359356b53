// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QStringList>

namespace platform::qt {

class TFormWindow;

// The scene of the window's form on the desktop, if the form offers one
// (platform/forms/scene_exchange.h): the one argument of the command line (Qt's
// own options taken out), a scene text or a page address carrying one, is applied right after the
// first activation; Ctrl+C puts the scene's text on the clipboard and Ctrl+V applies the
// clipboard's text. Bad input leaves the scene as it is and is told in the program's message box,
// in German, and on standard error in German and English.
void InstallSceneTransfer(TFormWindow& window, const char* programName,
                          const QStringList& arguments);

}  // namespace platform::qt
