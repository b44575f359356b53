// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Mouse, touch and pen on the drawing, turned into the form's mouse events.
//
// Mouse: every press is preceded by a move to its point (the press acts on
// the slot the last move found); the pointer stays captured during a drag,
// so moves and the release beyond the drawing still arrive.
// Touch and pen: a tap is a move, a left press and a release there; a touch
// that starts on a target and moves drags it; a long press (LongPressMs
// without moving more than TouchSlop) is a right press and release there.
const LongPressMs = 500;
const TouchSlop = 8;  // CSS pixels
const Buttons = { 0: 0, 2: 1, 1: 2 };  // DOM button -> left, right, middle
const CrossCursor = -3;  // shown over a target after a move

export class PointerInput {
  constructor(stage, dispatch) {
    this.stage = stage;
    this.dispatch = dispatch;  // runs one form event and shows what changed
    this.touch = null;
    const canvas = stage.canvas;
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("pointerdown", (e) => this.down(e));
    canvas.addEventListener("pointermove", (e) => this.move(e));
    canvas.addEventListener("pointerup", (e) => this.up(e));
    canvas.addEventListener("pointercancel", (e) => this.cancel(e));
  }

  at(e) {
    return this.stage.toCanvas(e.clientX, e.clientY);
  }

  down(e) {
    e.preventDefault();
    if (e.pointerType !== "mouse") return this.touchDown(e);
    const button = Buttons[e.button];
    if (button === undefined) return;
    this.stage.canvas.setPointerCapture(e.pointerId);
    const [x, y] = this.at(e);
    this.dispatch((api) => { api.mouseMove(x, y); api.mouseDown(button, x, y); });
  }

  move(e) {
    if (e.pointerType !== "mouse") return this.touchMove(e);
    const [x, y] = this.at(e);
    this.dispatch((api) => api.mouseMove(x, y));
  }

  up(e) {
    if (e.pointerType !== "mouse") return this.touchUp(e);
    const button = Buttons[e.button];
    if (button === undefined) return;
    const [x, y] = this.at(e);
    this.dispatch((api) => api.mouseUp(button, x, y));
  }

  touchDown(e) {
    if (this.touch) return;  // one finger at a time
    this.stage.canvas.setPointerCapture(e.pointerId);
    const [x, y] = this.at(e);
    const onTarget = this.dispatch((api) => api.mouseMove(x, y)).cursor === CrossCursor;
    this.touch = { id: e.pointerId, x, y, clientX: e.clientX, clientY: e.clientY,
                   onTarget, dragging: false, timer: null, hint: this.showHint(x, y) };
    this.touch.timer = setTimeout(() => this.longPress(), LongPressMs);
  }

  touchMove(e) {
    const touch = this.touch;
    if (!touch || touch.id !== e.pointerId || touch.done) return;
    const [x, y] = this.at(e);
    if (!touch.dragging) {
      if (Math.hypot(e.clientX - touch.clientX, e.clientY - touch.clientY) <= TouchSlop) return;
      this.endPending();
      if (!touch.onTarget) { touch.done = true; return; }
      touch.dragging = true;
      this.dispatch((api) => api.mouseDown(0, touch.x, touch.y));
    }
    this.dispatch((api) => api.mouseMove(x, y));
  }

  touchUp(e) {
    const touch = this.touch;
    if (!touch || touch.id !== e.pointerId) return;
    this.endPending();
    this.touch = null;
    if (touch.done) return;
    if (touch.dragging) {
      const [x, y] = this.at(e);
      this.dispatch((api) => api.mouseUp(0, x, y));
    } else {
      this.dispatch((api) => { api.mouseDown(0, touch.x, touch.y); api.mouseUp(0, touch.x, touch.y); });
    }
  }

  cancel(e) {
    const touch = this.touch;
    if (!touch || touch.id !== e.pointerId) return;
    this.endPending();
    this.touch = null;
    if (touch.dragging) this.dispatch((api) => api.mouseUp(0, touch.x, touch.y));
  }

  longPress() {
    const touch = this.touch;
    this.endPending();
    if (!touch) return;
    touch.done = true;
    this.dispatch((api) => { api.mouseDown(1, touch.x, touch.y); api.mouseUp(1, touch.x, touch.y); });
  }

  endPending() {
    const touch = this.touch;
    if (!touch) return;
    clearTimeout(touch.timer);
    touch.hint?.remove();
    touch.hint = null;
  }

  showHint(x, y) {
    const hint = document.createElement("div");
    hint.className = "press-hint";
    const [left, top] = this.stage.toStage(x, y);
    hint.style.left = `${left}px`;
    hint.style.top = `${top}px`;
    this.stage.element.append(hint);
    return hint;
  }
}
