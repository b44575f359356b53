// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/application.h"
#include "platform/qt/display_guard.h"
#include "platform/qt/qt_backend.h"

namespace platform::qt {

// A program's main routine on the desktop: its one window, created into its
// global, in a real window until that window closes. A missing or broken
// display ends the program with one line and exit code 1.
template <typename TFormClass>
int RunProgram(int argc, char** argv, const char* name, TFormClass*& global) {
  const TDisplayGuard displayGuard(name);
  Application.Initialize();
  Application.Title = ApplicationTitleFromPath(argc > 0 ? argv[0] : name);
  Application.SetBackend(std::make_unique<TQtBackend>(argc, argv));
  Application.CreateForm(global);
  const int exitCode = Application.Run();
  Application.Terminate();          // the window and its components first,
  Application.SetBackend(nullptr);  // then the window system
  return exitCode;
}

}  // namespace platform::qt
