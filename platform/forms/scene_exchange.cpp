// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/forms/scene_exchange.h"

#include <cstdio>
#include <string>

#include "platform/forms/application.h"

namespace platform {

namespace {

// Both languages go to standard error before the box is requested; the box gets the German line
// alone, without the program's name.
void Report(const char* programName, const TSceneExchange::TApplyResult& result) {
  std::fprintf(stderr, "%s: %s\n%s: %s\n", programName, result.German.c_str(), programName,
               result.English.c_str());
  ShowMessage(result.German);
}

}  // namespace

void ApplyOrReport(TSceneExchange& exchange, const char* programName, std::string_view text) {
  const TSceneExchange::TApplyResult result = exchange.ApplySceneText(text);
  // Success is silent; the result's texts are used only on refusal.
  if (!result.Applied) Report(programName, result);
}

void ReportTooManyArguments(const char* programName) {
  const std::string name = programName;
  // The leading false is Applied, followed by the German and the English text.
  Report(programName, {false, "Zu viele Argumente: " + name + " nimmt eine Szene.",
                       "too many arguments: " + name + " takes one scene"});
}

}  // namespace platform
