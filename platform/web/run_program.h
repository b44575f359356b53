// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <memory>

#include "platform/forms/application.h"
#include "platform/web/page_api.h"

namespace platform::web {

// A program's main routine in the page: the page loads the module and calls
// main once; main creates the one window into its global and returns at
// once, and the page's events drive the form from then on.
template <typename TFormClass>
int RunProgram(const char* name, TFormClass*& global) {
  Application.Initialize();
  Application.Title = ApplicationTitleFromPath(name);
  auto backend = std::make_unique<TWebBackend>();
  SetPageBackend(backend.get());
  Application.SetBackend(std::move(backend));
  Application.CreateForm(global);
  return Application.Run();
}

}  // namespace platform::web
