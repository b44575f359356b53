// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/win32_backend.h"

#include "platform/win32/form_window.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Connects forms to their native windows and runs the message loop. Present creates and owns a
// TFormWindow per form in windows_, and the form's notifications are passed to the window found
// there; one for a form without a window is ignored. The first form presented becomes mainForm_,
// which gets messages first and owns message boxes. On destruction the forms are detached before
// the windows are freed.
TWin32Backend::~TWin32Backend() {
  // Forms that outlive their windows must not call back into them.
  for (auto& [form, window] : windows_) window->Form().SetHost(nullptr);
  windows_.clear();
}

void TWin32Backend::Present(TForm& form) {
  form.SetHost(this);
  // Presenting a form again replaces its window.
  windows_[&form] = std::make_unique<TFormWindow>(form, programName_);
  if (!mainForm_) mainForm_ = &form;
}

TFormWindow* TWin32Backend::Window(const TForm& form) const {
  const auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

int TWin32Backend::Run(TForm& mainForm) {
  if (TFormWindow* window = Window(mainForm)) window->Show(showCommand_);
  MSG message;
  // Ends on WM_QUIT, which gives 0, and on an error, which gives -1. The exit code is taken from
  // the last message.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Looked up for each message, since FormDestroyed may have cleared the main form meanwhile.
    if (mainForm_) {
      TFormWindow* window = Window(*mainForm_);
      if (window && window->PreTranslate(message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// MessageBoxW's own loop goes on dispatching the timers' messages while the
// owner is disabled: the animation runs behind the box, the window takes no
// mouse or menu input. MB_OK alone: one button, no icon.
void TWin32Backend::ShowMessage(const std::string& text, const std::string& title) {
  TFormWindow* owner = mainForm_ ? Window(*mainForm_) : nullptr;
  HWND ownerHandle = owner ? owner->Handle() : nullptr;
  if (owner) owner->NoteBoxOpening();
  // A mouse capture still held would keep the clicks from the box.
  ReleaseCapture();
  MessageBoxW(ownerHandle, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_SETFOREGROUND);
}

void TWin32Backend::CursorChanged(TForm& form) {
  if (TFormWindow* window = Window(form)) window->SyncCursor();
}

void TWin32Backend::ControlVisibilityChanged(TForm& form, TControl& control) {
  if (TFormWindow* window = Window(form)) window->SyncControlVisibility(control);
}

void TWin32Backend::TimerChanged(TTimer& timer) {
  // A timer isn't mapped to a form, so the windows are asked in turn until one accepts it.
  for (auto& [form, window] : windows_)
    if (window->SyncTimer(timer)) return;
}

void TWin32Backend::CloseRequested(TForm& form) {
  if (TFormWindow* window = Window(form)) window->RequestClose();
}

void TWin32Backend::KeyCursorChanged(TForm& form) {
  if (TFormWindow* window = Window(form)) window->SyncKeyCursor();
}

void TWin32Backend::AccessibleDescriptionChanged(TForm& form) {
  if (TFormWindow* window = Window(form)) window->DescriptionChanged();
}

void TWin32Backend::Announce(TForm& form, const std::string& text) {
  if (TFormWindow* window = Window(form)) window->Announce(text);
}

void TWin32Backend::FormDestroyed(TForm& form) {
  windows_.erase(&form);
  // Run and ShowMessage test for null, so no pointer to the destroyed form may stay.
  if (mainForm_ == &form) mainForm_ = nullptr;
}

}  // namespace platform::win32
