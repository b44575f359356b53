// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>
#include <string_view>

namespace platform {

// What a form offers to the hosts' clipboard, start argument and page
// address: its scene as one line of text, and such a text applied. A host
// finds it on the form (dynamic_cast) and only carries the text.
class TSceneExchange {
 public:
  struct TApplyResult {
    bool Applied = false;
    std::string German;   // why not, one line for the window
    std::string English;  // the same for standard error
  };

  // The current scene's text.
  virtual std::string SceneText() const = 0;
  // Applies a scene text or an address carrying one; on bad input the scene
  // stays as it is and the result tells why. Shows nothing itself.
  virtual TApplyResult ApplySceneText(std::string_view text) = 0;

 protected:
  ~TSceneExchange() = default;
};

// What a desktop does with a scene text from its command line or clipboard:
// applies it, or tells why not in one line in the box and in German and
// English on standard error, each line led by the program's name.
void ApplyOrReport(TSceneExchange& exchange, const char* programName, std::string_view text);
// The desktops take one scene on their command line; more are refused so.
void ReportTooManyArguments(const char* programName);

}  // namespace platform
