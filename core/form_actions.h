#pragma once

#include "core/scene.h"
#include "platform/forms.h"

namespace core {

// What the window's activation and "Neu starten" do: scene reset from the
// client size, timer on, clearing rectangle.
void ActivateScene(TScene& scene, platform::TForm& form, platform::TTimer& timer);

// Rectangle(0, 0, Width, Height) with the window's outer size and the pen as
// the last drawing left it: wipes the whole drawing area white.
void ClearDrawingArea(platform::TForm& form);

}  // namespace core
