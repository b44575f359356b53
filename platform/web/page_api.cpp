// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/page_api.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/panel.h"
#include "platform/forms/scene_exchange.h"
#include "platform/web/page_export.h"
#include "platform/web/panel_json.h"
#include "platform/web/presenter.h"

namespace platform::web {

namespace {

// Exposes the program to the page as C functions of numbers and pointers. Calls about the form go
// to the one backend set by SetPageBackend and, while there is none, do nothing or answer a
// neutral value; the bq_presenter_ functions use a presenter object of their own and need no
// backend. Text comes in through a shared buffer that the page sizes, fills and then passes by
// length in a second call. Text and records go out as pointers into storage kept here, to be read
// before a later call fills it again.
TWebBackend* pageBackend = nullptr;

// Right is 1 and middle is 2, unlike the DOM's MouseEvent.button, where 1 is the middle button.
// Any other code counts as the left one.
TMouseButton ButtonOf(std::int32_t code) {
  switch (code) {
    case 1:
      return TMouseButton::mbRight;
    case 2:
      return TMouseButton::mbMiddle;
    default:
      return TMouseButton::mbLeft;
  }
}

// Null without a backend, without a form, or where the form does not implement the interface, as
// dynamic_cast of a null pointer is null too. A non-null answer thus also proves that pageBackend
// is set, which the callers below rely on.
platform::TSceneExchange* SceneExchange() {
  platform::TForm* form = pageBackend ? pageBackend->Form() : nullptr;
  return dynamic_cast<platform::TSceneExchange*>(form);
}

platform::TPanelExchange* PanelExchange() {
  platform::TForm* form = pageBackend ? pageBackend->Form() : nullptr;
  return dynamic_cast<platform::TPanelExchange*>(form);
}

// One buffer for all incoming text: bq_text_buffer sizes it, and bq_apply_scene_text,
// bq_panel_input and PageText read it. Its content must be used before the next bq_text_buffer
// call.
std::vector<char> textBuffer;

// Every negative index becomes SIZE_MAX, a position that no list can have, instead of wrapping to
// various large numbers.
std::size_t IndexOf(std::int32_t index) {
  return index < 0 ? SIZE_MAX : static_cast<std::size_t>(index);
}

// The picture's record for the page: the header, then the rectangles'
// count and each rectangle's left, top, right, bottom.
const std::int32_t* RectRecord(std::initializer_list<std::int32_t> header,
                               const std::vector<platform::TRect>& rects) {
  // Shared by bq_take_changes and bq_presenter_show, so a call of either overwrites the other's
  // record. With the header 1, 640, 480 and one rectangle it holds 8 numbers: the header, the
  // count 1 and four edges.
  static std::vector<std::int32_t> record;
  record = header;
  record.push_back(static_cast<std::int32_t>(rects.size()));
  for (const platform::TRect& rect : rects)
    record.insert(record.end(), {rect.Left, rect.Top, rect.Right, rect.Bottom});
  return record.data();
}

// The page's worker: the picture scaled and shown off the page's thread.
platform::web::TPresenter presenter;

}  // namespace

// Null takes the backend away again. The page's input state is reset in either case, so none of it
// carries over from one backend to the next.
void SetPageBackend(TWebBackend* backend) {
  pageBackend = backend;
  ResetPageInput();
}

TWebBackend* PageBackend() {
  return pageBackend;
}

// A view, not a copy: it covers the whole buffer as last sized and ends with the next
// bq_text_buffer call.
std::string_view PageText() {
  return {textBuffer.data(), textBuffer.size()};
}

}  // namespace platform::web

using platform::web::pageBackend;

extern "C" {

BQ_EXPORT void bq_activate() {
  if (pageBackend) pageBackend->Activate();
}

BQ_EXPORT void bq_mouse_down(std::int32_t button, std::int32_t x, std::int32_t y) {
  if (pageBackend) pageBackend->MouseDown(platform::web::ButtonOf(button), x, y);
}

BQ_EXPORT void bq_mouse_move(std::int32_t x, std::int32_t y) {
  if (pageBackend) pageBackend->MouseMove(x, y);
}

BQ_EXPORT void bq_mouse_up(std::int32_t button, std::int32_t x, std::int32_t y) {
  if (pageBackend) pageBackend->MouseUp(platform::web::ButtonOf(button), x, y);
}

BQ_EXPORT void bq_menu_click(std::int32_t menuIndex) {
  if (pageBackend) pageBackend->MenuClick(platform::web::IndexOf(menuIndex));
}

BQ_EXPORT void bq_control_click(std::int32_t controlIndex) {
  if (pageBackend) pageBackend->ControlClick(platform::web::IndexOf(controlIndex));
}

BQ_EXPORT void bq_timer_fire(std::int32_t timerIndex) {
  if (pageBackend) pageBackend->TimerFire(platform::web::IndexOf(timerIndex));
}

BQ_EXPORT void bq_message_closed() {
  if (pageBackend) pageBackend->MessageClosed();
}

BQ_EXPORT std::int32_t bq_key_down(std::int32_t key, std::int32_t shift) {
  // Checked before the casts, which would otherwise cut or reinterpret a number out of range. 0
  // also stands for a key that the backend answers with false.
  if (!pageBackend || key < 0 || key > 0xFFFF || shift < 0) return 0;
  return pageBackend->KeyDown(static_cast<platform::TKeyCode>(key),
                              static_cast<platform::TShiftState>(shift))
             ? 1
             : 0;
}

BQ_EXPORT std::int32_t bq_access_changed() {
  return pageBackend && pageBackend->AccessChanged() ? 1 : 0;
}

BQ_EXPORT const char* bq_take_access() {
  // Static, so that the pointer outlives the call; it holds until the same function is called
  // again. The "{}" used without a backend still parses as JSON.
  static std::string text;
  text = pageBackend ? pageBackend->TakeAccess() : "{}";
  return text.c_str();
}

BQ_EXPORT const char* bq_describe_form() {
  static std::string text;
  text = pageBackend ? pageBackend->DescribeForm() : "{}";
  return text.c_str();
}

BQ_EXPORT const char* bq_take_updates() {
  static std::string text;
  text = pageBackend ? pageBackend->TakeUpdates() : "{}";
  return text.c_str();
}

BQ_EXPORT const std::int32_t* bq_take_changes() {
  if (!pageBackend) return platform::web::RectRecord({0, 0, 0}, {});
  // Taken before the image's size is read, so the record's width and height are those after the
  // changes. Without a backend the page gets four zeros, the last being the rectangle count.
  const platform::web::TWebBackend::TChanges changes = pageBackend->TakeChanges();
  const platform::web::TShownImage& image = pageBackend->Image();
  return platform::web::RectRecord({changes.OtherUpdates ? 1 : 0, image.Width(), image.Height()},
                                   *changes.Shown);
}

// [other updates, rectangles, packet words, underlay packet words]; the
// packets at bq_canvas_packet and bq_underlay_packet.
BQ_EXPORT const std::int32_t* bq_take_canvas_changes() {
  static std::int32_t record[4];
  if (!pageBackend) return record;
  // Has to come before the two packets are measured, so that the sizes in the record belong to the
  // changes just taken.
  const platform::web::TWebBackend::TCanvasChanges changes = pageBackend->TakeCanvasChanges();
  record[0] = changes.OtherUpdates ? 1 : 0;
  record[1] = static_cast<std::int32_t>(changes.RectCount);
  record[2] = static_cast<std::int32_t>(pageBackend->CanvasPacket().size());
  record[3] = static_cast<std::int32_t>(pageBackend->UnderlayPacket().size());
  return record;
}

BQ_EXPORT const std::uint32_t* bq_underlay_packet() {
  return pageBackend ? pageBackend->UnderlayPacket().data() : nullptr;
}

// Carries no length: the page needs record[2] of bq_take_canvas_changes for this packet and
// record[3] for the underlay's.
BQ_EXPORT const std::uint32_t* bq_canvas_packet() {
  return pageBackend ? pageBackend->CanvasPacket().data() : nullptr;
}

BQ_EXPORT const std::uint8_t* bq_shown_rgba() {
  return pageBackend ? pageBackend->Image().Rgba() : nullptr;
}

BQ_EXPORT void bq_shown_cleared() {
  if (pageBackend) pageBackend->ShownCleared();
}

// Room for a packet of that many words; null for a size beyond any canvas's.
BQ_EXPORT std::uint32_t* bq_presenter_packet(std::int32_t words) {
  // 67108864 words, or 256 MiB: as many as the pixels of an 8192 x 8192 picture. A length of 0 is
  // let through.
  constexpr std::int32_t MaxWords = 1 << 26;
  if (words < 0 || words > MaxWords) return nullptr;
  return platform::web::presenter.PacketBuffer(static_cast<std::size_t>(words));
}

BQ_EXPORT std::uint32_t* bq_presenter_underlay_packet(std::int32_t words) {
  constexpr std::int32_t MaxWords = 1 << 26;
  if (words < 0 || words > MaxWords) return nullptr;
  return platform::web::presenter.UnderlayPacketBuffer(static_cast<std::size_t>(words));
}

// [shown width, shown height, rectangles, each left, top, right, bottom].
BQ_EXPORT const std::int32_t* bq_presenter_show() {
  // Show() runs first, so the size read next is that of the picture it leaves. The header has two
  // numbers here against three in bq_take_changes, so the rectangle count stands at index 2, not
  // 3.
  const std::vector<platform::TRect>& shown = platform::web::presenter.Show();
  const platform::web::TShownImage& image = platform::web::presenter.Image();
  return platform::web::RectRecord({image.Width(), image.Height()}, shown);
}

BQ_EXPORT void bq_presenter_set_zoom(std::int32_t quarters) {
  platform::web::presenter.SetZoom(quarters);
}

// The worker cleared its canvas to white (TShownImage::ClearedToWhite).
BQ_EXPORT void bq_presenter_cleared() {
  platform::web::presenter.Cleared();
}

BQ_EXPORT const std::uint8_t* bq_presenter_rgba() {
  return platform::web::presenter.Image().Rgba();
}

BQ_EXPORT std::int32_t bq_largest_zoom(std::int32_t availableWidth, std::int32_t availableHeight) {
  const platform::TForm* form = pageBackend ? pageBackend->Form() : nullptr;
  // Answers the smallest zoom while there is no form to measure.
  if (!form) return platform::MinZoomQuarters;
  return platform::LargestZoomFitting(form->ClientWidth(), form->ClientHeight(), availableWidth,
                                      availableHeight);
}

BQ_EXPORT void bq_set_zoom(std::int32_t quarters) {
  if (pageBackend) pageBackend->SetZoom(quarters);
}

// Uses the backend's zoom, not the presenter's; bq_canvas_pixel_at goes the other way, from a
// shown pixel to a canvas pixel, at the same zoom.
BQ_EXPORT std::int32_t bq_shown_length(std::int32_t canvasLength) {
  return platform::ShownLength(canvasLength,
                               pageBackend ? pageBackend->Zoom() : platform::MinZoomQuarters);
}

BQ_EXPORT std::int32_t bq_canvas_pixel_at(std::int32_t shownPixel) {
  return platform::CanvasPixelAt(shownPixel,
                                 pageBackend ? pageBackend->Zoom() : platform::MinZoomQuarters);
}

BQ_EXPORT const char* bq_scene_text() {
  static std::string text;
  platform::TSceneExchange* exchange = platform::web::SceneExchange();
  text = exchange ? exchange->SceneText() : "";
  return text.c_str();
}

BQ_EXPORT char* bq_text_buffer(std::int32_t length) {
  constexpr std::int32_t MaxLength = 64 * 1024;
  // Clears the old text and zeroes the new room. The length is cut to 0 to 65536 without telling
  // the page, so asking for 100000 bytes gives 65536, and no more may be written. Resizing can
  // move the memory, which ends any pointer handed out before.
  platform::web::textBuffer.assign(static_cast<std::size_t>(std::clamp(length, 0, MaxLength)), 0);
  return platform::web::textBuffer.data();
}

BQ_EXPORT std::int32_t bq_apply_scene_text(std::int32_t length) {
  platform::TSceneExchange* exchange = platform::web::SceneExchange();
  // Refused while a message is open, as a text that fails to apply opens a message itself.
  if (!exchange || pageBackend->MessageOpen()) return 0;
  const std::vector<char>& buffer = platform::web::textBuffer;
  // Never reads past the buffer: a negative length becomes 0 before the cast, and a length of 500
  // with a buffer of 300 reads 300.
  const std::size_t size = std::min(buffer.size(), static_cast<std::size_t>(std::max(length, 0)));
  const auto result = exchange->ApplySceneText(std::string_view(buffer.data(), size));
  // The 0 returned after this comes with a message for the user; the 0 of the early return above
  // comes without one.
  if (!result.Applied) platform::ShowMessage(result.German);
  return result.Applied ? 1 : 0;
}

BQ_EXPORT std::int32_t bq_panel_flags() {
  if (!pageBackend) return 0;
  const bool changed = pageBackend->TakePanelChanged();
  const auto* exchange = platform::web::PanelExchange();
  const platform::TUnderlay underlay = exchange ? exchange->Underlay() : platform::TUnderlay{};
  // A hidden underlay reports level 0. The clamp keeps the level within the two bits it gets in
  // the result.
  const std::int32_t level = underlay.Shown ? std::clamp(underlay.Level, 0, 2) : 0;
  // Bit 0 is a changed panel, bit 1 copied text waiting, bit 2 underlay steps wanted, bits 3 and 4
  // the level. A changed panel with steps wanted at level 2 gives 1 + 4 + 16 = 21.
  return (changed ? 1 : 0) | (pageBackend->HasCopied() ? 2 : 0) |
         (pageBackend->UnderlayStepsWanted() ? 4 : 0) | (level << 3);
}

BQ_EXPORT const char* bq_take_panel() {
  static std::string text;
  platform::TPanelExchange* exchange = platform::web::PanelExchange();
  // Without a panel the page still gets the title and the list it reads, both empty.
  text =
      exchange ? platform::web::PanelJson(exchange->Panel()) : "{\"title\":\"\",\"controls\":[]}";
  return text.c_str();
}

BQ_EXPORT const char* bq_take_copied() {
  static std::string text;
  text = pageBackend ? pageBackend->TakeCopied() : "";
  return text.c_str();
}

BQ_EXPORT std::int32_t bq_panel_input(std::int32_t length, double value) {
  platform::TPanelExchange* exchange = platform::web::PanelExchange();
  // The exchange is tested first, since only that makes pageBackend usable here. NaN and
  // infinities from the page stop at this line and never reach the form.
  if (!exchange || !pageBackend->AcceptsPanelInput() || !std::isfinite(value)) return 0;
  const std::vector<char>& buffer = platform::web::textBuffer;
  const std::size_t size = std::min(buffer.size(), static_cast<std::size_t>(std::max(length, 0)));
  return exchange->PanelInput(std::string_view(buffer.data(), size), value) ? 1 : 0;
}

BQ_EXPORT std::int32_t bq_panel_key(std::int32_t key) {
  platform::TPanelExchange* exchange = platform::web::PanelExchange();
  // Key 0 is refused here, while bq_key_down lets it through.
  if (!exchange || !pageBackend->AcceptsPanelInput() || key <= 0 || key > 0xFFFF) return 0;
  return exchange->PanelKey(static_cast<platform::TKeyCode>(key)) ? 1 : 0;
}

BQ_EXPORT void bq_set_panel_open(std::int32_t open) {
  if (platform::TPanelExchange* exchange = platform::web::PanelExchange())
    exchange->SetPanelOpen(open != 0);
}

BQ_EXPORT std::int32_t bq_step_underlay(double budgetMs) {
  // NaN has to be caught before the clamp, which would hand it on, as every comparison with it is
  // false. Infinity is refused too, not cut to the limit.
  if (!pageBackend || !std::isfinite(budgetMs)) return 0;
  // At most 50 ms a call, so a budget of 200 becomes 50 and a negative one 0.
  return pageBackend->StepUnderlay(std::clamp(budgetMs, 0.0, 50.0)) ? 1 : 0;
}

}  // extern "C"
