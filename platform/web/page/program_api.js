// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module's entry points (page_api.h) as plain functions.
export function bindApi(module) {
  const text = (pointer) => module.UTF8ToString(pointer);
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
    accessChanged: () => module._bq_access_changed() === 1,
    takeAccess: () => JSON.parse(text(module._bq_take_access())),
    describeForm: () => JSON.parse(text(module._bq_describe_form())),
    takeUpdates: () => JSON.parse(text(module._bq_take_updates())),
    largestZoom: (width, height) => module._bq_largest_zoom(width, height),
    setZoom: (quarters) => module._bq_set_zoom(quarters),
    shownLength: (length) => module._bq_shown_length(length),
    canvasPixelAt: (shown) => module._bq_canvas_pixel_at(shown),
    sceneText: () => text(module._bq_scene_text()),
    // The text (a scene or an address carrying one) applied as the scene;
    // false when the program refused it and reports why in a message box.
    applySceneText(value) {
      // Longer than any scene: the program still sees that it is too long.
      const bytes = new TextEncoder().encode(String(value).slice(0, 4096));
      const buffer = module._bq_text_buffer(bytes.length);
      module.HEAPU8.set(bytes, buffer);
      return module._bq_apply_scene_text(bytes.length) === 1;
    },
    // The shown pixels of the canvas rectangle [left, right) x [top, bottom),
    // clipped, as an ImageData at its place; null when nothing is left.
    copyRgba(left, top, right, bottom) {
      const bytes = module._bq_copy_rgba(left, top, right, bottom);
      const [l, t, r, b] = new Int32Array(module.HEAPU8.buffer, module._bq_copied_rect(), 4);
      if (r <= l || b <= t) return null;
      const size = (r - l) * (b - t) * 4;
      const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, bytes, size);
      return { image: new ImageData(pixels, r - l, b - t), left: l, top: t };
    },
  };
}
