// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Keys on the focused drawing go to the form, which works them as the mouse
// at its keyboard cursor (programs/keyboard_cursor.h). Keys the form leaves
// (Tab, Ctrl+C, Ctrl+V, ...) keep their usual meaning. The cursor is shown
// over the picture, never in it, while the drawing has the focus and the
// keyboard was used on it last.
import { lastInputByKeyboard } from "./input_modality.js";

const Shift = 1, Alt = 2, Ctrl = 4;

// The form's shift bits of a key event.
export function shiftOf(event) {
  return (event.shiftKey ? Shift : 0) | (event.altKey ? Alt : 0) |
         (event.ctrlKey || event.metaKey ? Ctrl : 0);
}

export class KeyboardInput {
  // api: asked for the key codes and shortcuts (program_api.js).
  constructor(stage, dispatch, api) {
    this.stage = stage;
    this.cursor = { shown: false, carrying: false, ring: [0, 0, 0, 0], frame: 0 };
    this.inUse = false;
    this.ring = document.createElement("div");
    this.ring.className = "key-cursor";
    this.ring.hidden = true;
    stage.element.append(this.ring);
    const canvas = stage.canvas;
    canvas.addEventListener("keydown", (event) => {
      const shift = shiftOf(event);
      if (api.shortcutOf(event.key, shift) !== "") return;  // the window's key, not the form's
      const code = api.keyCode(event.key, event.code);
      if (code === null) return;
      let used = false;
      dispatch((api) => { used = api.keyDown(code, shift) === 1; });
      if (!used) return;
      event.preventDefault();  // no scrolling, no key press that a new focus would take
      this.inUse = true;
      this.place();
    });
    canvas.addEventListener("pointerdown", () => { this.inUse = false; this.place(); });
    canvas.addEventListener("focus", () => {
      this.inUse = lastInputByKeyboard();  // reached by Tab or a key, not by a click or at load
      this.place();
    });
    canvas.addEventListener("blur", () => this.place());
  }

  // The form's cursor, from its access record.
  show(cursor) {
    if (cursor) this.cursor = cursor;
    this.place();
  }

  place() {
    const { shown, ring, frame, carrying } = this.cursor;
    this.ring.hidden = !(shown && this.inUse && document.activeElement === this.stage.canvas);
    if (this.ring.hidden) return;
    // The ring's pixels' outer edges, the frame outside them.
    const [left, top, right, bottom] = ring.map((edge) => edge * this.stage.cssScale);
    Object.assign(this.ring.style, { left: `${left - frame}px`, top: `${top - frame}px`,
                                     width: `${right - left + 2 * frame}px`,
                                     height: `${bottom - top + 2 * frame}px` });
    this.ring.classList.toggle("carrying", carrying);
  }
}
