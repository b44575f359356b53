// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>
#include <vector>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

class TFormWindow;

// The scene text of a form that offers one (TSceneExchange): the one
// command-line argument applied after the first activation, and Ctrl+C /
// Ctrl+V through the clipboard as Unicode text.
// The command-line arguments after the program's own path, in UTF-8.
std::vector<std::string> CommandLineArguments();
void InstallSceneTransfer(TFormWindow& window, const char* programName,
                          const std::vector<std::string>& arguments);
// Replaces the clipboard's content with the text as Unicode text.
void PutTextOnClipboard(HWND owner, const std::string& text);
void CopySceneToClipboard(TFormWindow& window);
void PasteSceneFromClipboard(TFormWindow& window, const char* programName);

}  // namespace platform::win32
