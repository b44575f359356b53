// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/web/web_backend.h"

namespace platform::web {

// The backend that the page's entry points below talk to; the program's
// web main sets it before the form is created.
void SetPageBackend(TWebBackend* backend);
TWebBackend* PageBackend();
// What the page last put into the text buffer (bq_text_buffer).
std::string_view PageText();
// Keys and touches start afresh (page_input.cpp).
void ResetPageInput();

}  // namespace platform::web

// The entry points the page calls (exported from the WebAssembly module under
// these names with a leading underscore). Buttons: 0 left, 1 right, 2 middle.
// Strings and byte blocks stay valid until the next call of the same function.
extern "C" {
void bq_activate();
void bq_mouse_down(std::int32_t button, std::int32_t x, std::int32_t y);
void bq_mouse_move(std::int32_t x, std::int32_t y);
void bq_mouse_up(std::int32_t button, std::int32_t x, std::int32_t y);
void bq_menu_click(std::int32_t menuIndex);
void bq_control_click(std::int32_t controlIndex);
void bq_timer_fire(std::int32_t timerIndex);
void bq_message_closed();
// Keys on the drawing: the form's key code and shift bits (platform/forms/form_keys.h);
// 1 when the form used the key.
std::int32_t bq_key_down(std::int32_t key, std::int32_t shift);
// 1 when bq_take_access has something new; then its record (JSON).
std::int32_t bq_access_changed();
const char* bq_take_access();
const char* bq_describe_form();
const char* bq_take_updates();
// After each event, instead of the text of bq_take_updates: brings the shown
// image (the canvas at the zoom, RGBA) up to the canvas and returns
// [other, width, height, count, then count x left, top, right, bottom]:
// other is 1 when bq_take_updates has more than the picture to report, the
// image is width x height, and the rectangles are the parts of it that
// changed. bq_shown_rgba() is the image's first byte, rows width * 4 apart.
const std::int32_t* bq_take_changes();
const std::uint8_t* bq_shown_rgba();
// The page cleared its <canvas> to white: the next bq_take_changes names
// only what differs from white (TShownImage::ClearedToWhite).
void bq_shown_cleared();
// The shared scaler (platform/display/zoom.h) for the page: the largest zoom at which
// the drawing fits the device pixels available, the zoom in use, a length in
// shown pixels at that zoom, and the canvas pixel under a shown pixel.
std::int32_t bq_largest_zoom(std::int32_t availableWidth, std::int32_t availableHeight);
void bq_set_zoom(std::int32_t quarters);
std::int32_t bq_shown_length(std::int32_t canvasLength);
std::int32_t bq_canvas_pixel_at(std::int32_t shownPixel);
// The program's scene as text ("" when the form offers none); a buffer of
// `length` bytes (at most 64 KiB) for a text the page hands in; that text,
// `length` bytes of the buffer, applied as a scene: 1 when it was, 0 when
// not (the reason is then the message box among the updates; while a box is
// open, nothing is applied and nothing said).
const char* bq_scene_text();
char* bq_text_buffer(std::int32_t length);
std::int32_t bq_apply_scene_text(std::int32_t length);
// The "Versuch" tool panel (platform/forms/panel.h): bit 0 when it changed
// since the last bq_take_panel, bit 1 when a copy button left a text for the
// clipboard (bq_take_copied), bit 2 while the picture under the canvas
// wants steps, which bq_step_underlay runs for up to budgetMs (1 while more
// are to come; the page shows their changes as after any event), bits 3-4
// how far the shown picture is (TUnderlay::Level); the panel (JSON, panel_json.h);
// input to the control whose id is `length` bytes of the text buffer, and a control's key: 1 when
// taken; the page shows the panel (1) or has hidden it (0).
std::int32_t bq_panel_flags();
const char* bq_take_panel();
const char* bq_take_copied();
std::int32_t bq_panel_input(std::int32_t length, double value);
std::int32_t bq_panel_key(std::int32_t key);
void bq_set_panel_open(std::int32_t open);
std::int32_t bq_step_underlay(double budgetMs);
// A key by the browser's names, KeyboardEvent.key then .code, `keyLength`
// and `codeLength` bytes of the text buffer: the form's key code, -1 for a
// key the form does not know (platform/display/input_keys.h).
std::int32_t bq_key_code(std::int32_t keyLength, std::int32_t codeLength);
// The shortcut of KeyboardEvent.key (the text buffer's first `keyLength`
// bytes) with the shift bits: its name (ShortcutName), "" for none.
const char* bq_shortcut(std::int32_t keyLength, std::int32_t shift);
// One finger or pen (platform/display/input_gestures.h), kind 0 down, 1
// move, 2 up, 3 cancel, 4 the page's timer ran out (other kinds: nothing),
// at CSS pixel (x, y) over the canvas pixel (canvasX, canvasY), with the
// page's clock in ms. Returns [the hint shown (0/1), its canvas x, y, the
// clock's time to call kind 4 at, -1 for none].
const double* bq_touch(std::int32_t kind, double x, double y, std::int32_t canvasX,
                       std::int32_t canvasY, double nowMs);
}
