// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's keys and touches, worked by the shared rules: the page passes
// the browser's names of a key and the raw touches with its clock.
#include <optional>
#include <string_view>

#include "platform/display/input_gestures.h"
#include "platform/display/input_keys.h"
#include "platform/display/input_shortcuts.h"
#include "platform/display/pointer_marks.h"
#include "platform/web/page_api.h"
#include "platform/web/page_export.h"

namespace platform::web {

namespace {

// The gestures' mouse actions go to the form as the page's mouse does.
class TPageTouch final : public TGestureActions {
 public:
  void Move(TPoint at) override {
    if (TWebBackend* backend = PageBackend()) backend->MouseMove(at.X, at.Y);
  }
  void Press(TMouseButton button, TPoint at) override {
    if (TWebBackend* backend = PageBackend()) backend->MouseDown(button, at.X, at.Y);
  }
  void Release(TMouseButton button, TPoint at) override {
    if (TWebBackend* backend = PageBackend()) backend->MouseUp(button, at.X, at.Y);
  }
  bool OverTarget() const override {
    const TWebBackend* backend = PageBackend();
    return backend && backend->Form() && IsCrossCursor(backend->Form()->Cursor.Get());
  }
  void ShowPressHint(bool shown) override { Hint = shown; }

  bool Hint = false;
};

TPageTouch touchActions;
std::optional<TTouchGestures> gestures;

TTouchGestures& Gestures() {
  if (!gestures) gestures.emplace(touchActions);
  return *gestures;
}

TTouchPoint PointOf(double x, double y, std::int32_t canvasX, std::int32_t canvasY) {
  return {x, y, {canvasX, canvasY}};
}

// The page's clock in whole milliseconds; a value no clock gives reads 0.
std::int64_t ClockOf(double ms) {
  constexpr double Latest = 1e15;  // some 30,000 years
  return ms >= 0 && ms < Latest ? static_cast<std::int64_t>(ms) : 0;
}

// The first `length` bytes of the text buffer, as far as it holds them.
std::string_view BufferText(std::int32_t offset, std::int32_t length) {
  const std::string_view text = PageText();
  if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) > text.size()) return {};
  return text.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

}  // namespace

// [hint shown (0/1), its canvas x, y, the time the timer is due, -1 for none].
const double* TouchState() {
  static double record[4];
  const TPoint at = Gestures().Start().Canvas;
  const auto deadline = Gestures().Deadline();
  record[0] = touchActions.Hint ? 1 : 0;
  record[1] = at.X;
  record[2] = at.Y;
  record[3] = deadline ? static_cast<double>(*deadline) : -1;
  return record;
}

void ResetPageInput() {
  touchActions.Hint = false;
  gestures.emplace(touchActions);
}

}  // namespace platform::web

using platform::web::BufferText;
using platform::web::Gestures;
using platform::web::PointOf;

extern "C" {

BQ_EXPORT std::int32_t bq_key_code(std::int32_t keyLength, std::int32_t codeLength) {
  const auto code =
      platform::KeyCodeOfName(BufferText(0, keyLength), BufferText(keyLength, codeLength));
  return code ? *code : -1;
}

BQ_EXPORT const char* bq_shortcut(std::int32_t keyLength, std::int32_t shift) {
  if (shift < 0) return "";
  return platform::ShortcutName(
      platform::ShortcutOf(BufferText(0, keyLength), static_cast<std::uint32_t>(shift)));
}

BQ_EXPORT const double* bq_touch(std::int32_t kind, double x, double y, std::int32_t canvasX,
                                 std::int32_t canvasY, double nowMs) {
  platform::TTouchGestures& gestures = Gestures();
  const platform::TTouchPoint p = PointOf(x, y, canvasX, canvasY);
  switch (kind) {
    case 0:
      gestures.Down(p, platform::web::ClockOf(nowMs));
      break;
    case 1:
      gestures.Move(p);
      break;
    case 2:
      gestures.Up(p);
      break;
    case 3:
      gestures.Cancel();
      break;
    case 4:
      gestures.Timer(platform::web::ClockOf(nowMs));
      break;
    default:
      break;
  }
  return platform::web::TouchState();
}

}  // extern "C"
