#include <memory>

#include "platform/application.h"
#include "platform/web/page_api.h"
#include "quarnet/frm_quarnet.h"

// The page loads this module and calls main once; main returns at once and
// the page's event handlers drive the form from then on.
int main() {
  using platform::Application;
  Application.Initialize();
  Application.Title = platform::ApplicationTitleFromPath("quarnet");
  auto backend = std::make_unique<platform::web::TWebBackend>();
  platform::web::SetPageBackend(backend.get());
  Application.SetBackend(std::move(backend));
  Application.CreateForm(quarnet::FrmQuarnet);
  return Application.Run();
}
