// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/scene_transfer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "platform/forms/application.h"
#include "platform/forms/scene_exchange.h"
#include "platform/qt/event_trace.h"
#include "platform/qt/form_window.h"
#include "platform/qt/shortcut_keys.h"

namespace platform::qt {
namespace {

// The text is captured by value, the exchange by reference and programName as a bare pointer, so
// the latter two must still exist when the handler runs.
void Apply(TFormWindow& window, TSceneExchange& exchange, const char* programName,
           const std::string& text, const char* traceName) {
  window.Dispatch(traceName,
                  [&exchange, programName, text] { ApplyOrReport(exchange, programName, text); });
}

// The scene named on the command line, applied once the window has been
// activated.
void ApplyStartArgument(TFormWindow& window, TSceneExchange& exchange, const char* programName,
                        const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  // The action may run long after the caller has returned, so it holds its own copy of the
  // arguments.
  window.AfterFirstActivation([&window, &exchange, programName, arguments] {
    // With two or more arguments none is applied, not even the first; the report is an event of
    // its own.
    if (arguments.size() > 1) {
      window.Dispatch("scene", [programName] { ReportTooManyArguments(programName); });
      return;
    }
    Apply(window, exchange, programName, arguments.front().toStdString(), "scene");
  });
}

}  // namespace

void InstallSceneTransfer(TFormWindow& window, const char* programName,
                          const QStringList& arguments) {
  // The form may implement the exchange beside TForm. If it does not, nothing is installed and
  // Ctrl+C and Ctrl+V get no action here.
  auto* exchange = dynamic_cast<TSceneExchange*>(&window.Form());
  if (!exchange) return;
  ApplyStartArgument(window, *exchange, programName, arguments);
  // On the window, not on the drawing area: whatever has the keyboard in it.
  window.Shortcuts().On(TShortcut::CopyScene, [exchange] {
    // Copying only fetches the text and bypasses Dispatch, hence the trace entry of its own below.
    QGuiApplication::clipboard()->setText(QString::fromStdString(exchange->SceneText()));
    TraceEvent("copy");
  });
  // The clipboard is read at each key press, not at installation. Without text on it an empty
  // string goes to ApplyOrReport.
  window.Shortcuts().On(TShortcut::PasteScene, [&window, exchange, programName] {
    Apply(window, *exchange, programName, QGuiApplication::clipboard()->text().toStdString(),
          "paste");
  });
}

}  // namespace platform::qt
