#include <memory>

#include "brisel/form_brisel.h"
#include "platform/application.h"
#include "platform/qt/display_guard.h"
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
  const platform::qt::TDisplayGuard displayGuard("brisel");  // a missing display: one line, exit 1
  using platform::Application;
  Application.Initialize();
  Application.Title = platform::ApplicationTitleFromPath(argc > 0 ? argv[0] : "brisel");
  Application.SetBackend(std::make_unique<platform::qt::TQtBackend>(argc, argv));
  Application.CreateForm(brisel::FormBrisel);
  const int exitCode = Application.Run();
  Application.Terminate();          // the window and its components first,
  Application.SetBackend(nullptr);  // then the window system
  return exitCode;
}
