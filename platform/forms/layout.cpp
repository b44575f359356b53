// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/forms/layout.h"

#include <string>

namespace platform {

// These are plain fields without observers: for a control already added to a form,
// UpdateExcludedRects must follow.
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
  // The canvas takes the client size as given; it is not derived from the outer Width and Height
  // set above.
  form.SetClientSize(clientWidth, clientHeight);
}

}  // namespace platform
