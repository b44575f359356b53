// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/forms/forms.h"

#include <utility>

namespace platform {

// The observer captures this and reads host_ at call time, so a host set later still hears of
// changes. Copying is deleted, so the captured address stays right.
TForm::TForm() {
  Cursor.Observe([this] {
    if (host_) host_->CursorChanged(*this);
  });
}

// The body runs before the members are destroyed, which keeps the components alive for the host.
// The derived form's part is already gone by then, so the host can use the argument only as a
// TForm.
TForm::~TForm() {
  if (host_) host_->FormDestroyed(*this);
}

void TForm::Close() {
  if (host_) host_->CloseRequested(*this);
}

void TForm::PanelChanged() {
  if (host_) host_->PanelChanged(*this);
}

void TForm::UnderlayChanged(const TRect& rect) {
  if (host_) host_->UnderlayChanged(*this, rect);
}

void TForm::CopyText(const std::string& text) {
  if (host_) host_->CopyText(*this, text);
}

void TForm::AddControl(TControl& control) {
  controls_.push_back(&control);
  // A property holds one observer, so this replaces any earlier one. The canvas is updated before
  // the host hears of the change.
  control.Visible.Observe([this, &control] {
    UpdateExcludedRects();
    if (host_) host_->ControlVisibilityChanged(*this, control);
  });
  // Visibility assigned before registration reached no observer, so the rectangles are computed
  // once here.
  UpdateExcludedRects();
}

void TForm::AddTimer(TTimer& timer) {
  timers_.push_back(&timer);
  auto notify = [this, &timer] {
    if (host_) host_->TimerChanged(timer);
  };
  timer.Enabled.Observe(notify);
  timer.Interval.Observe(notify);
}

void TForm::UpdateExcludedRects() {
  std::vector<TRect> rects;
  for (const TControl* control : controls_)
    if (control->Visible) rects.push_back(control->BoundsRect());
  Canvas.SetExcludedRects(std::move(rects));
}

void TForm::Activated() {
  if (activated_) return;
  // Set before the handler runs, so a nested activation does not fire it again.
  activated_ = true;
  if (OnActivate) OnActivate(this);
}

void TForm::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TForm::MouseMove(TShiftState shift, std::int32_t x, std::int32_t y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TForm::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

bool TForm::KeyDown(TKeyCode key, TShiftState shift) {
  TKeyCode used = key;
  if (OnKeyDown) OnKeyDown(this, used, shift);
  // Without a handler the key stays as it was, so a nonzero key is reported as unused.
  return used == 0;
}

void TForm::SetAccessibleDescription(std::string text) {
  if (text == accessibleDescription_) return;
  accessibleDescription_ = std::move(text);
  if (host_) host_->AccessibleDescriptionChanged(*this);
}

void TForm::Announce(const std::string& text) {
  if (host_ && !text.empty()) host_->Announce(*this, text);
}

void TForm::SetKeyCursor(const TKeyCursor& cursor) {
  if (cursor == keyCursor_) return;
  keyCursor_ = cursor;
  if (host_) host_->KeyCursorChanged(*this);
}

}  // namespace platform
