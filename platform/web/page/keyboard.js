// SPDX-License-Identifier: GPL-3.0-or-later
// Keys on the focused drawing go to the form, which works them as the mouse
// at its keyboard cursor (programs/keyboard_cursor.h). Keys the form leaves
// (Tab, Ctrl+C, Ctrl+V, ...) keep their usual meaning. The cursor is shown
// over the picture, never in it, while the drawing has the focus and the
// keyboard was used on it last.
import { lastInputByKeyboard } from "./input_modality.js";

const Codes = { ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, " ": 0x20,
                Enter: 0x0d, Escape: 0x1b, ContextMenu: 0x5d, F10: 0x79, Pause: 0x13 };
const Shift = 1, Alt = 2, Ctrl = 4;
const Reach = 4;  // canvas pixels from the cursor's pixel to its ring

// The form's key code: named keys, letters as typed, digits by their place.
export function keyCode(event) {
  if (event.key in Codes) return Codes[event.key];
  if (/^Digit[0-9]$/.test(event.code)) return event.code.charCodeAt(5);
  if (/^[a-zA-Z]$/.test(event.key)) return event.key.toUpperCase().charCodeAt(0);
  return null;
}

export class KeyboardInput {
  constructor(stage, dispatch) {
    this.stage = stage;
    this.cursor = { shown: false, x: 0, y: 0, carrying: false };
    this.inUse = false;
    this.ring = document.createElement("div");
    this.ring.className = "key-cursor";
    this.ring.hidden = true;
    stage.element.append(this.ring);
    const canvas = stage.canvas;
    canvas.addEventListener("keydown", (event) => {
      const code = keyCode(event);
      if (code === null) return;
      const shift = (event.shiftKey ? Shift : 0) | (event.altKey ? Alt : 0) |
                    (event.ctrlKey || event.metaKey ? Ctrl : 0);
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
    const { shown, x, y, carrying } = this.cursor;
    this.ring.hidden = !(shown && this.inUse && document.activeElement === this.stage.canvas);
    if (this.ring.hidden) return;
    const [left, top] = this.stage.toStage(x - Reach, y - Reach);
    const [right, bottom] = this.stage.toStage(x + Reach, y + Reach);
    Object.assign(this.ring.style, { left: `${left - 4}px`, top: `${top - 4}px`,
                                     width: `${right - left + 8}px`, height: `${bottom - top + 8}px` });
    this.ring.classList.toggle("carrying", carrying);
  }
}
