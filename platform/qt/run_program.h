// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QCoreApplication>
#include <memory>

#include "platform/forms/application.h"
#include "platform/qt/display_guard.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/scene_transfer.h"
#include "platform/qt/versuch_window.h"

namespace platform::qt {

// A program's main routine on the desktop: its one window, created into its
// global, in a real window until that window closes. A missing or broken
// display ends the program with one line and exit code 1. --versuch opens
// the tool panel; the one other argument, if given, is a scene to open with
// (Qt has taken its own options out).
template <typename TFormClass>
int RunProgram(int argc, char** argv, const char* name, TFormClass*& global) {
  const TDisplayGuard displayGuard(name);
  Application.Initialize();
  Application.Title = ApplicationTitleFromPath(argc > 0 ? argv[0] : name);
  auto backend = std::make_unique<TQtBackend>(argc, argv);
  TQtBackend& qt = *backend;
  Application.SetBackend(std::move(backend));
  Application.CreateForm(global);
  if (TFormWindow* window = qt.Window(*global)) {
    QStringList arguments = QCoreApplication::arguments().mid(1);
    InstallVersuchPanel(*window, arguments);
    InstallSceneTransfer(*window, name, arguments);
  }
  const int exitCode = Application.Run();
  Application.Terminate();          // the window and its components first,
  Application.SetBackend(nullptr);  // then the window system
  return exitCode;
}

}  // namespace platform::qt
