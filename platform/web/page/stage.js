import { canvasPixelAt, planScale } from "./scale.js";

const cssColor = (color) => "#" + (color & 0xffffff).toString(16).padStart(6, "0");

// The drawing area: a <canvas> that only ever receives our image through
// putImageData, and the child controls laid over it at their canvas places.
export class Stage {
  constructor(form, api) {
    this.api = api;
    this.width = form.width;
    this.height = form.height;
    this.element = document.createElement("div");
    this.element.className = "stage";
    this.canvas = document.createElement("canvas");
    this.canvas.width = this.width;
    this.canvas.height = this.height;
    this.context = this.canvas.getContext("2d", { alpha: false });
    this.element.append(this.canvas);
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
    const plan = planScale(availableWidth, availableHeight, window.devicePixelRatio,
                           this.width, this.height);
    this.cssScale = plan.cssWidth / this.width;
    // Layout rounds sizes down to 1/64 CSS pixel; rounding up instead keeps
    // the last device column and row covered (at ratios like 1.25 it blends
    // with the page, as no 1/64 size gives exactly 819 k device pixels).
    const width = `${Math.ceil(plan.cssWidth * 64 - 1e-6) / 64}px`;
    const height = `${Math.ceil(plan.cssHeight * 64 - 1e-6) / 64}px`;
    Object.assign(this.element.style, { width, height });
    Object.assign(this.canvas.style, { width, height });
    this.canvas.classList.toggle("smooth", plan.smooth);
    this.alignToDevicePixels();
    for (const { element, control } of this.controls) {
      const [left, top, width, height] = control.bounds.map((v) => v * this.cssScale);
      Object.assign(element.style, {
        left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
        fontSize: `${Math.abs(control.font.height) * this.cssScale}px`,
      });
    }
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
    return [canvasPixelAt(clientX - box.left, box.width, this.width),
            canvasPixelAt(clientY - box.top, box.height, this.height)];
  }

  // Client coordinates of a canvas pixel's centre (for hints over the drawing).
  toStage(x, y) {
    return [(x + 0.5) * this.cssScale, (y + 0.5) * this.cssScale];
  }

  paint([left, top, right, bottom]) {
    const block = this.api.copyRgba(left, top, right, bottom);
    if (block) this.context.putImageData(block.image, block.left, block.top);
  }

  showControls(visible) {
    visible.forEach((shown, index) => { this.controls[index].element.hidden = !shown; });
  }

  setCursor(cursor) {
    this.canvas.style.cursor = cursor === -3 ? "crosshair" : "default";
  }
}
