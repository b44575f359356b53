// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
import { PagePicture, WorkerPicture } from "./picture.js";
import { canvasPixelAt, planScale } from "./scale.js";

// The smallest size of at least n device pixels that is a whole number of
// CSS pixels (n itself where no such size is near).
function wholeInCss(n, dpr) {
  for (let m = n; m < n + 16; ++m) if (Math.abs(m / dpr - Math.round(m / dpr)) < 1e-6) return m;
  return n;
}

const cssColor = (color) => "#" + (color & 0xffffff).toString(16).padStart(6, "0");

// The drawing area: a <canvas> that only ever receives our image through
// putImageData (on this thread or a worker's: picture.js), and the child
// controls laid over it at their canvas places.
export class Stage {
  // withWorker: whether a worker (handOverTo) is to show the picture.
  constructor(form, api, withWorker) {
    this.api = api;
    this.width = form.width;
    this.height = form.height;
    this.element = document.createElement("div");
    this.element.className = "stage";
    this.canvas = document.createElement("canvas");
    this.canvas.dataset.width = this.width;  // the canvas; its image is the shown pixels
    this.canvas.dataset.height = this.height;
    this.standIn = null;
    this.picture = new PagePicture(withWorker ? this.createStandIn() : this.canvas, api);
    this.canvas.dataset.picture = "page";
    // The RGBA bytes of a part of the <canvas> (for tools and tests): its
    // own pixels cannot be read where a worker draws them.
    this.canvas.readShown = (...rect) => this.picture.read(...rect);
    this.imageWidth = this.imageHeight = 0;
    this.element.prepend(this.canvas);
    this.controls = form.controls.map((control, index) => this.createControl(control, index));
    this.cssScale = 1;
  }

  createControl(control, index) {
    const element = document.createElement("div");
    element.dataset.name = control.name;
    element.className = `control ${control.kind === "memo" ? "memo" : "statictext"}`;
    element.textContent = control.kind === "memo" ? control.lines.join("\n") : control.caption;
    if (control.kind === "memo") {
      element.style.background = cssColor(control.color);
      element.setAttribute("aria-readonly", "true");
      let pressed = false;  // a left press and release inside fire its click
      element.addEventListener("pointerdown", (e) => { pressed = e.button === 0; });
      element.addEventListener("pointerup", (e) => {
        if (pressed && e.button === 0) this.onControlClick?.(index);
        pressed = false;
      });
      element.addEventListener("contextmenu", (e) => e.preventDefault());
    }
    element.hidden = !control.visible;
    this.element.append(element);
    return { element, control };
  }

  // Fits the drawing into the space left below the menu bar.
  fit(availableWidth, availableHeight) {
    const plan = planScale(this.api, availableWidth, availableHeight, window.devicePixelRatio,
                           this.width, this.height);
    this.cssScale = plan.cssWidth / this.width;
    this.canvas.dataset.cssPerPixel = this.cssScale;  // for tools that aim at canvas pixels
    // The image gets a white margin on the right and at the bottom so that
    // its size in CSS pixels is whole: else the browser may stretch the
    // shown pixels by one column or row to fit its layout grid.
    const dpr = window.devicePixelRatio || 1;
    const [imageWidth, imageHeight] = plan.smooth
      ? [plan.shownWidth, plan.shownHeight]
      : [wholeInCss(plan.shownWidth, dpr), wholeInCss(plan.shownHeight, dpr)];
    this.imageWidth = imageWidth;
    this.imageHeight = imageHeight;
    this.canvas.dataset.imageWidth = imageWidth;
    this.canvas.dataset.imageHeight = imageHeight;
    const scale = plan.smooth ? plan.cssWidth / plan.shownWidth : 1 / dpr;
    const width = `${imageWidth * scale}px`;
    const height = `${imageHeight * scale}px`;
    Object.assign(this.element.style, { width, height });
    for (const canvas of [this.canvas, this.standIn].filter(Boolean)) {
      Object.assign(canvas.style, { width, height });
      canvas.classList.toggle("smooth", plan.smooth);
    }
    this.alignToDevicePixels();
    for (const { element, control } of this.controls) {
      const [left, top, width, height] = control.bounds.map((v) => v * this.cssScale);
      Object.assign(element.style, {
        left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
        fontSize: `${Math.abs(control.font.height) * this.cssScale}px`,
      });
    }
    this.fitted = [imageWidth, imageHeight, plan.shownWidth, plan.shownHeight, plan.quarters];
    this.picture.fit(...this.fitted);
  }

  // After an event: shows what changed in the picture. Returns { other,
  // drew } (picture.js).
  showChanges() {
    return this.picture.showChanges();
  }

  whenShown() {
    return this.picture.whenShown();
  }

  // The program has ended: a worker that shows the picture ends too.
  close() {
    this.picture.close();
  }

  // Until the worker has started (where it never does, for good) the page
  // draws the picture itself on a second <canvas> on top; input and focus
  // stay with the first, which is left without a context for the worker.
  createStandIn() {
    this.standIn = document.createElement("canvas");
    this.standIn.className = "stand-in";
    this.standIn.setAttribute("aria-hidden", "true");
    // Right after the first <canvas>, below the controls.
    if (this.canvas.parentNode) this.canvas.after(this.standIn);
    else this.element.prepend(this.standIn);
    return this.standIn;
  }

  // presenter: { worker, ready } or null (presenter.js). Once the worker
  // has started it draws; the stand-in goes once the worker's picture is on
  // the screen (a frame after the worker has put it).
  handOverTo(presenter) {
    presenter?.ready.then((started) => started && this.handOver(presenter.worker));
  }

  handOver(worker) {
    if (!this.element.isConnected) return worker.terminate();  // the program has ended
    const picture = new WorkerPicture(this.canvas, this.api, worker);
    this.picture = picture;
    this.canvas.dataset.picture = "worker";
    worker.addEventListener("error", (event) => {
      console.warn("Der Worker ist ausgefallen; die Seite zeichnet das Bild wieder selbst:", event.message);
      this.takeBack(picture);
    });
    if (this.fitted) this.picture.fit(...this.fitted);
    picture.whenShown().then(() => requestAnimationFrame(() => requestAnimationFrame(() => {
      if (this.picture !== picture) return;
      this.standIn.remove();
      this.standIn = null;
    })));
  }

  // A worker that failed after it had started (out of memory, say): the
  // page draws the whole picture itself again, on a stand-in.
  takeBack(picture) {
    if (this.picture !== picture) return;
    picture.close();
    if (!this.standIn) {
      const { width, height } = this.canvas.style;
      Object.assign(this.createStandIn().style, { width, height });
      this.standIn.classList.toggle("smooth", this.canvas.classList.contains("smooth"));
    }
    this.picture = new PagePicture(this.standIn, this.api);
    this.canvas.dataset.picture = "page";
    if (this.fitted) this.picture.fit(...this.fitted);
  }

  // A canvas pixel must start on a device pixel, or nearest-neighbour
  // scaling shifts by half a pixel and doubles a row here and there: the
  // drawing moves down/right to the next device pixel boundary.
  alignToDevicePixels() {
    const dpr = window.devicePixelRatio || 1;
    this.element.style.marginTop = this.element.style.marginLeft = "0px";
    const box = this.element.getBoundingClientRect();
    const pad = (v) => (Math.ceil(v * dpr - 1e-6) - v * dpr) / dpr;
    this.element.style.marginTop = `${pad(box.top)}px`;
    this.element.style.marginLeft = `${pad(box.left)}px`;
  }

  // Client coordinates -> canvas pixel, also beyond the drawing's edges.
  toCanvas(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    return [canvasPixelAt(this.api, clientX - box.left, box.width, this.imageWidth),
            canvasPixelAt(this.api, clientY - box.top, box.height, this.imageHeight)];
  }

  // Client coordinates of a canvas pixel's centre (for hints over the drawing).
  toStage(x, y) {
    return [(x + 0.5) * this.cssScale, (y + 0.5) * this.cssScale];
  }

  showControls(visible) {
    visible.forEach((shown, index) => { this.controls[index].element.hidden = !shown; });
  }

  // cursor: its CSS name, as the module gives it.
  setCursor(cursor) {
    this.canvas.style.cursor = cursor;
  }
}
