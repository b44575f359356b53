#pragma once

#include <cstdint>

#include "core/scene.h"
#include "platform/forms.h"

namespace core {

constexpr std::uint8_t ModeSetSource = 0;
constexpr std::uint8_t ModeAddTarget = 1;
constexpr std::uint8_t ModeDeleteTarget = 2;
constexpr std::uint8_t ModeDragging = 3;
constexpr std::uint8_t ModeDragFinished = 4;

// The logic of the window's mouse handlers. The form supplies Tag, Cursor
// and the canvas; Brisel's message box goes through platform::ShowMessage.
void MouseMove(TScene& scene, platform::TForm& form, std::int32_t x, std::int32_t y);
void MouseDown(TScene& scene, platform::TForm& form, platform::TMouseButton button,
               std::int32_t x, std::int32_t y);
void MouseUp(TScene& scene, platform::TForm& form, std::int32_t x, std::int32_t y);

}  // namespace core
