#include <memory>

#include "platform/application.h"
#include "platform/qt/display_guard.h"
#include "platform/qt/qt_backend.h"
#include "quarnet/frm_quarnet.h"

int main(int argc, char** argv) {
  const platform::qt::TDisplayGuard displayGuard("quarnet");  // a missing display: one line, exit 1
  using platform::Application;
  Application.Initialize();
  Application.Title = platform::ApplicationTitleFromPath(argc > 0 ? argv[0] : "quarnet");
  Application.SetBackend(std::make_unique<platform::qt::TQtBackend>(argc, argv));
  Application.CreateForm(quarnet::FrmQuarnet);
  const int exitCode = Application.Run();
  Application.Terminate();          // the window and its components first,
  Application.SetBackend(nullptr);  // then the window system
  return exitCode;
}
