/*
 * Restarts a scene in its window; the reset takes the client size, the clearing rectangle the
 * outer one.
 */
#include "core/form_actions.h"

namespace core {

void ActivateScene(TScene& scene, platform::TForm& form, platform::TTimer& timer) {
  ResetScene(scene, form.ClientWidth(), form.ClientHeight());
  timer.Enabled = true;
  ClearDrawingArea(form);
}

void ClearDrawingArea(platform::TForm& form) { form.Canvas.Rectangle(0, 0, form.Width, form.Height); }

}  // namespace core
