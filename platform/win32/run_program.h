// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <memory>
#include <string>

#include "platform/forms/application.h"
#include "platform/win32/form_window.h"
#include "platform/win32/scene_transfer.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_backend.h"
// after the form model
#include <objbase.h>

namespace platform::win32 {

// The exe's own path in UTF-8, with the backslashes the title rule does not
// know turned into slashes.
inline std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::string utf8 = Narrow(path);
  for (char& c : utf8)
    if (c == '\\') c = '/';
  return utf8;
}

// A program's main routine on Windows: its one window, created into its
// global, until that window closes. The one argument, if given, is a scene
// to open with; the title comes from the exe's file name.
template <typename TFormClass>
int RunProgram(const char* name, int showCommand, TFormClass*& global) {
  // COM on the window's thread: the drawing's accessible object is handed
  // to screen readers in other processes by COM's marshalling.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Application.Initialize();
  Application.Title = ApplicationTitleFromPath(ExecutablePath());
  auto backend = std::make_unique<TWin32Backend>(name, showCommand);
  TWin32Backend& win32 = *backend;
  Application.SetBackend(std::move(backend));
  Application.CreateForm(global);
  if (TFormWindow* window = win32.Window(*global)) InstallSceneTransfer(*window, name);
  const int exitCode = Application.Run();
  Application.Terminate();          // the window and its components first,
  Application.SetBackend(nullptr);  // then the window system
  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}

}  // namespace platform::win32
