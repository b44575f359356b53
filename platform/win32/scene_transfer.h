// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

namespace platform::win32 {

class TFormWindow;

// The scene text of a form that offers one (TSceneExchange): the one
// command-line argument applied after the first activation, and Ctrl+C /
// Ctrl+V through the clipboard as Unicode text.
void InstallSceneTransfer(TFormWindow& window, const char* programName);
void CopySceneToClipboard(TFormWindow& window);
void PasteSceneFromClipboard(TFormWindow& window, const char* programName);

}  // namespace platform::win32
