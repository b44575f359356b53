// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The WebAssembly module's entry points (page_api.h) as plain functions.
export function bindApi(module) {
  const text = (pointer) => module.UTF8ToString(pointer);
  const encoder = new TextEncoder();
  // Short texts one after the other into the module's text buffer; their
  // lengths in bytes.
  const put = (...texts) => {
    const bytes = texts.map((value) => encoder.encode(String(value).slice(0, 64)));
    let at = module._bq_text_buffer(bytes.reduce((sum, part) => sum + part.length, 0));
    for (const part of bytes) {
      module.HEAPU8.set(part, at);
      at += part.length;
    }
    return bytes.map((part) => part.length);
  };
  // Views of the module's memory, made again when it grows (a new buffer).
  let heap32 = null;
  let image = null;
  const int32s = () => {
    if (heap32?.buffer !== module.HEAPU8.buffer) heap32 = new Int32Array(module.HEAPU8.buffer);
    return heap32;
  };
  return {
    activate: () => module._bq_activate(),
    mouseDown: (button, x, y) => module._bq_mouse_down(button, x, y),
    mouseMove: (x, y) => module._bq_mouse_move(x, y),
    mouseUp: (button, x, y) => module._bq_mouse_up(button, x, y),
    menuClick: (index) => module._bq_menu_click(index),
    controlClick: (index) => module._bq_control_click(index),
    timerFire: (index) => module._bq_timer_fire(index),
    messageClosed: () => module._bq_message_closed(),
    keyDown: (code, shift) => module._bq_key_down(code, shift),
    // The form's key code of a KeyboardEvent's key and code, null for none.
    keyCode(key, code) {
      const value = module._bq_key_code(...put(key, code));
      return value < 0 ? null : value;
    },
    // What the key with the shift bits does around the form: "" nothing,
    // "copy-scene", "paste-scene", "zoom-in", ..., "menu-bar".
    shortcutOf: (key, shift) => text(module._bq_shortcut(...put(key), shift)),
    // One finger or pen (kind: "down", "move", "up", "cancel", "timer"):
    // its client and canvas pixel, the page's clock; then { hint: [x, y] or
    // null, due: the clock's time for the "timer" or null }.
    touch(kind, x = 0, y = 0, cx = 0, cy = 0) {
      const code = ["down", "move", "up", "cancel", "timer"].indexOf(kind);
      const state = module._bq_touch(code, x, y, cx, cy, performance.now());
      const [hint, hx, hy, due] = new Float64Array(module.HEAPU8.buffer, state, 4);
      return { hint: hint ? [hx, hy] : null, due: due < 0 ? null : due };
    },
    accessChanged: () => module._bq_access_changed() === 1,
    takeAccess: () => JSON.parse(text(module._bq_take_access())),
    describeForm: () => JSON.parse(text(module._bq_describe_form())),
    takeUpdates: () => JSON.parse(text(module._bq_take_updates())),
    // After an event: { other, rects, image }. other: takeUpdates has more
    // than the picture; rects: [left, top, right, bottom, ...] of the parts
    // of the shown image that changed; image: the shown image, an ImageData
    // over the module's memory (no copy), for putImageData's dirty
    // rectangle (it holds the picture only in rectangles named so far).
    takeChanges() {
      const at = module._bq_take_changes() >> 2;
      const record = int32s();
      const [other, width, height, count] = record.subarray(at, at + 4);
      const pixels = module._bq_shown_rgba();
      if (image?.data.buffer !== module.HEAPU8.buffer || image.data.byteOffset !== pixels ||
          image.width !== width || image.height !== height) {
        image = width > 0 && height > 0
          ? new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, pixels, width * height * 4), width, height)
          : null;
      }
      return { other: other !== 0, rects: record.subarray(at + 4, at + 4 + 4 * count), image };
    },
    // The same for a page whose worker shows the picture: { other, packet,
    // underlay }, packet: the canvas's drawn parts for the worker, bytes in
    // the module's memory (valid until the next call into it), null when
    // nothing was drawn; underlay: the same for the picture under the canvas.
    takeCanvasChanges() {
      const at = module._bq_take_canvas_changes() >> 2;
      const [other, count, words, underlayWords] = int32s().subarray(at, at + 4);
      const start = module._bq_canvas_packet();
      const underlay = module._bq_underlay_packet();
      return { other: other !== 0,
               packet: count > 0 ? module.HEAPU8.subarray(start, start + 4 * words) : null,
               underlay: underlayWords > 0 ? module.HEAPU8.subarray(underlay, underlay + 4 * underlayWords) : null };
    },
    // The page cleared its <canvas> to white: the next takeChanges names
    // only what differs from white.
    shownCleared: () => module._bq_shown_cleared(),
    largestZoom: (width, height) => module._bq_largest_zoom(width, height),
    setZoom: (quarters) => module._bq_set_zoom(quarters),
    shownLength: (length) => module._bq_shown_length(length),
    canvasPixelAt: (shown) => module._bq_canvas_pixel_at(shown),
    sceneText: () => text(module._bq_scene_text()),
    // The "Versuch" panel (page_api.h): { changed, copied } since the last
    // look; its record; input by id and by key (true when taken); the text
    // a copy button left for the clipboard; whether the page shows it.
    panelFlags() {
      const flags = module._bq_panel_flags();
      return { changed: (flags & 1) !== 0, copied: (flags & 2) !== 0, steps: (flags & 4) !== 0,
               level: (flags >> 3) & 3 };
    },
    takePanel: () => JSON.parse(text(module._bq_take_panel())),
    panelInput(id, value) {
      const bytes = new TextEncoder().encode(String(id).slice(0, 64));
      module.HEAPU8.set(bytes, module._bq_text_buffer(bytes.length));
      return module._bq_panel_input(bytes.length, Number(value)) === 1;
    },
    panelKey: (code) => module._bq_panel_key(code),
    takeCopied: () => text(module._bq_take_copied()),
    setPanelOpen: (open) => module._bq_set_panel_open(open ? 1 : 0),
    // Steps of the picture under the canvas for up to budgetMs; true while more wait.
    stepUnderlay: (budgetMs) => module._bq_step_underlay(budgetMs) === 1,
    // The text (a scene or an address carrying one) applied as the scene;
    // false when the program refused it and reports why in a message box.
    applySceneText(value) {
      // Longer than any scene: the program still sees that it is too long.
      const bytes = new TextEncoder().encode(String(value).slice(0, 4096));
      const buffer = module._bq_text_buffer(bytes.length);
      module.HEAPU8.set(bytes, buffer);
      return module._bq_apply_scene_text(bytes.length) === 1;
    },
  };
}
