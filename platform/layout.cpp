/*
 * Holds the parts of layout loading that do not depend on the form class: copying plain values
 * into forms and controls, and throwing for names that a layout gets wrong.
 */
#include "platform/layout.h"

#include <stdexcept>
#include <string>

namespace platform {

// Covers an unknown name as well as a known one whose method has another signature, hence "of that
// kind" in the text.
void ThrowUnboundHandler(std::string_view formName, std::string_view handlerName) {
  throw std::logic_error("layout of " + std::string(formName) + " names " +
                         std::string(handlerName) +
                         ", which the form has no handler of that kind for");
}

void ThrowUnknownComponent(std::string_view formName, std::string_view componentName) {
  throw std::logic_error("layout of " + std::string(formName) + " names " +
                         std::string(componentName) + ", which it does not create before");
}

void ApplyBounds(TControl& control, const TBounds& bounds) {
  control.Left = bounds.Left;
  control.Top = bounds.Top;
  control.Width = bounds.Width;
  control.Height = bounds.Height;
}

void ApplyFormProperties(TForm& form, std::string_view name, std::string_view caption,
                         const TBounds& bounds, std::int32_t clientWidth,
                         std::int32_t clientHeight) {
  form.Name = std::string(name);
  form.Caption = std::string(caption);
  form.Left = bounds.Left;
  form.Top = bounds.Top;
  form.Width = bounds.Width;
  form.Height = bounds.Height;
  // Outer bounds and client size are passed on separately; neither is computed from the other.
  form.SetClientSize(clientWidth, clientHeight);
}

}  // namespace platform
