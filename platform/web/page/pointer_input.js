// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Mouse, touch and pen on the drawing, turned into the form's mouse events.
//
// Mouse: every press is preceded by a move to its point (the press acts on
// the slot the last move found); the pointer stays captured during a drag,
// so moves and the release beyond the drawing still arrive.
// Touch and pen: a tap is a left click, a long press a right click, a touch
// that starts on a target and moves drags it (platform/display/input_gestures.h).
const Buttons = { 0: 0, 2: 1, 1: 2 };  // DOM button -> left, right, middle

export class PointerInput {
  constructor(stage, dispatch) {
    this.stage = stage;
    this.dispatch = dispatch;  // runs one form event and shows what changed
    this.touchId = null;  // the finger or pen the gesture follows
    this.timer = null;
    this.hint = null;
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

  // Touch and pen go to the shared gesture rules in the module, which answer
  // with the form's mouse events; the page shows the hint and arms the
  // timer they ask for. A second finger cancels the gesture.
  touchDown(e) {
    if (this.touchId !== null) return this.touch("cancel");
    this.touchId = e.pointerId;
    this.stage.canvas.setPointerCapture(e.pointerId);
    this.touch("down", e);
  }

  touchMove(e) {
    if (e.pointerId === this.touchId) this.touch("move", e);
  }

  touchUp(e) {
    if (e.pointerId !== this.touchId) return;
    this.touchId = null;
    this.touch("up", e);
  }

  cancel(e) {
    if (e.pointerId !== this.touchId) return;
    this.touchId = null;
    this.touch("cancel");
  }

  // One call into the gestures at the event's points, then the hint and
  // the timer as they now stand.
  touch(kind, e = null) {
    const [x, y] = e ? this.at(e) : [0, 0];
    let state = null;
    this.dispatch((api) => { state = api.touch(kind, e?.clientX, e?.clientY, x, y); });
    if (!state) return;  // the program has ended
    this.showHint(state.hint);
    clearTimeout(this.timer);
    if (state.due !== null)
      this.timer = setTimeout(() => this.touch("timer"), Math.max(0, state.due - performance.now()));
  }

  // The hint over the drawing while a long press is pending, or none.
  showHint(at) {
    if (!at) {
      this.hint?.remove();
      this.hint = null;
      return;
    }
    if (this.hint) return;
    this.hint = document.createElement("div");
    this.hint.className = "press-hint";
    const [left, top] = this.stage.toStage(...at);
    this.hint.style.left = `${left}px`;
    this.hint.style.top = `${top}px`;
    this.stage.element.append(this.hint);
  }
}
