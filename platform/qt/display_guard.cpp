// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/display_guard.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QMainWindow>
#include <QtGlobal>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::qt {

namespace {

// Everything here is process-wide, like Qt's message handler and exit().
struct TGuardState {
  std::string Name;         // "brisel"
  std::string Title;        // "Brisel"
  bool Active = false;      // between the guard's construction and its end
  bool PlatformUp = false;  // Qt's window system integration has come up
  bool WindowLost = false;  // the main window was destroyed from outside
  bool Reported = false;
  std::vector<std::pair<QtMsgType, std::string>> HeldBack;
  QtMessageHandler Previous = nullptr;
};

TGuardState& State() {
  static TGuardState state;
  return state;
}

void Report(const std::string& german, const std::string& english) {
  TGuardState& s = State();
  if (s.Reported) return;
  s.Reported = true;
  std::fprintf(stderr, "%s: %s / %s\n", s.Title.c_str(), german.c_str(), english.c_str());
  std::fflush(stderr);
}

[[noreturn]] void EndWithoutDisplay() {
  const std::string web = "scripts/run " + State().Name + " --web";
  Report(
      "keine grafische Sitzung erreichbar; bitte in einer Desktop-Sitzung starten (oder die "
      "Browser-Version: " +
          web + ")",
      "no graphical session available; start it in a desktop session (or use the browser "
      "version: " +
          web + ")");
  std::_Exit(1);
}

// Ends at once: the window system is gone, so destroying the windows would
// only talk to a dead connection.
[[noreturn]] void EndConnectionLost() {
  Report("die Verbindung zur grafischen Sitzung ist abgebrochen, das Programm endet",
         "the connection to the graphical session broke; the program ends");
  std::_Exit(1);
}

void Forward(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (State().Previous) State().Previous(type, context, text);
}

// Before the platform is up, Qt's own lines about a missing display (and its
// advice to reinstall) are held back: either the platform comes up and they
// are passed on, or Qt gives up and one line of ours replaces them.
void GuardMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  TGuardState& s = State();
  if (!s.PlatformUp) {
    if (type == QtFatalMsg) EndWithoutDisplay();
    s.HeldBack.emplace_back(type, text.toStdString());
    return;
  }
  if (text.startsWith(QLatin1String("The X11 connection broke"))) EndConnectionLost();
  // Tearing down a window that someone else destroyed makes the X server
  // answer with errors about that window; they say nothing new.
  if (s.WindowLost && QByteArray(context.category ? context.category : "").startsWith("qt.qpa"))
    return;
  Forward(type, context, text);
}

// Qt's X11 layer calls exit() when the connection breaks; global objects
// would then tear down windows on a dead connection. An exit() while the
// guard is still active comes from there.
void EndOnExitFromLoop() {
  if (State().Active) EndConnectionLost();
}

// Qt's xcb platform hands each X event over as it came on the wire (32
// bytes, the X protocol's layout): the code in the first byte (the top bit
// marks events sent by another client), a DestroyNotify's window at byte 8.
// Read from there, this needs no X library, and so serves whether the host
// was built with its X11 path or not.
std::optional<WId> DestroyedWindow(const unsigned char* event) {
  constexpr unsigned char DestroyNotify = 17;
  if ((event[0] & 0x7F) != DestroyNotify) return std::nullopt;
  std::uint32_t window = 0;
  std::memcpy(&window, event + 8, sizeof window);  // in the client's byte order
  return WId{window};
}

class TMainWindowLossFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto destroyed = DestroyedWindow(static_cast<const unsigned char*>(message));
    if (!destroyed) return false;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(widget) && widget->internalWinId() == *destroyed)
        EndWithoutWindow();
    return false;
  }

 private:
  static void EndWithoutWindow() {
    State().WindowLost = true;
    Report("das Fenster wurde von außen zerstört, das Programm endet",
           "the window was destroyed from outside; the program ends");
    QCoreApplication::exit(1);
  }
};

// Runs when the QApplication is constructed, once its platform is up.
void PlatformCameUp() {
  TGuardState& s = State();
  s.PlatformUp = true;
  for (const auto& [type, text] : s.HeldBack) {
    const QMessageLogContext none;
    Forward(type, none, QString::fromStdString(text));
  }
  s.HeldBack.clear();
  static TMainWindowLossFilter filter;
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace

TDisplayGuard::TDisplayGuard(std::string programName) {
  TGuardState& s = State();
  s.Title = programName;
  if (!s.Title.empty()) s.Title[0] = static_cast<char>(std::toupper(s.Title[0]));
  s.Name = std::move(programName);
  s.Active = true;
  s.Previous = qInstallMessageHandler(GuardMessages);
  qAddPreRoutine(PlatformCameUp);
  std::atexit(EndOnExitFromLoop);
}

TDisplayGuard::~TDisplayGuard() {
  State().Active = false;
}

}  // namespace platform::qt
