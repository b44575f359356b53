// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/scene_transfer.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/scene_exchange.h"
#include "platform/win32/form_window.h"
#include "platform/win32/wide_text.h"
// after the form model
#include <shellapi.h>

namespace platform::win32 {

namespace {

// Longer texts are refused by the scene rules anyway; the clipboard may hold
// anything, so no more than this is read from it.
constexpr std::size_t MaxClipboardChars = 4096;

// Runs ApplyOrReport inside the window's Dispatch under the given trace name; the command line and
// the paste both end here. The lambda holds text by reference, and the paste passes a temporary,
// so it has to run before Dispatch returns.
void Apply(TFormWindow& window, TSceneExchange& exchange, const char* programName,
           const std::string& text, const char* traceName) {
  window.Dispatch(traceName,
                  [&exchange, programName, &text] { ApplyOrReport(exchange, programName, text); });
}

// The arguments after the program's own path, as Windows splits them.
std::vector<std::string> CommandLineArguments() {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // Word 0 is the program's path. A null result from the split leaves the list empty, the same as
  // no arguments.
  for (int i = 1; words && i < count; ++i) arguments.push_back(Narrow(words[i]));
  LocalFree(words);
  return arguments;
}

// Null when the form doesn't implement TSceneExchange; the callers then do nothing.
TSceneExchange* ExchangeOf(TFormWindow& window) {
  return dynamic_cast<TSceneExchange*>(&window.Form());
}

}  // namespace

void InstallSceneTransfer(TFormWindow& window, const char* programName) {
  TSceneExchange* exchange = ExchangeOf(window);
  const std::vector<std::string> arguments = CommandLineArguments();
  if (!exchange || arguments.empty()) return;
  // The callback runs after this function has returned, so the arguments are captured by copy. The
  // window and the exchange are not copied and must still exist then.
  window.AfterFirstActivation([&window, exchange, programName, arguments] {
    if (arguments.size() > 1) {
      window.Dispatch("scene", [programName] { ReportTooManyArguments(programName); });
      return;
    }
    Apply(window, *exchange, programName, arguments.front(), "scene");
  });
}

void CopySceneToClipboard(TFormWindow& window) {
  TSceneExchange* exchange = ExchangeOf(window);
  if (!exchange || !OpenClipboard(window.Handle())) return;
  const std::wstring text = Widen(exchange->SceneText());
  EmptyClipboard();
  // The terminating zero is included: "abc" takes 4 units, 8 bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* at = GlobalLock(memory)) {
      std::memcpy(at, text.c_str(), bytes);
      GlobalUnlock(memory);
      // On success the system owns the memory; it is freed here only when the clipboard refused
      // it.
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

void PasteSceneFromClipboard(TFormWindow& window, const char* programName) {
  TSceneExchange* exchange = ExchangeOf(window);
  if (!exchange || !OpenClipboard(window.Handle())) return;
  std::wstring text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* at = static_cast<const wchar_t*>(GlobalLock(memory))) {
      // The block may lack a terminator, so its size bounds the search as well: 20 bytes allow at
      // most 10 units.
      const std::size_t limit = std::min(MaxClipboardChars, GlobalSize(memory) / sizeof(wchar_t));
      text.assign(at, wcsnlen(at, limit));
      GlobalUnlock(memory);
    }
  }
  // The text is already copied, so the clipboard is released before the form works on it or a
  // report appears.
  CloseClipboard();
  Apply(window, *exchange, programName, Narrow(text), "paste");
}

}  // namespace platform::win32
