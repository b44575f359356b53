// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
import { createInstance } from "./instance.js";

// The picture on a worker thread: a second instance of the program's module
// in a worker, run from this page's own script, keeps a mirror of the canvas
// from the drawn parts the page sends, scales the pixels among them that
// changed with the scaler that every host shares and puts them on the page's
// <canvas>. The page's thread then only ticks and hands over what it drew.

// A worker that has not started within this time is given up: the page
// goes on scaling and putting the picture itself.
const ReadyTimeoutMs = 5000;

// The page's side, where a worker can show a canvas (canShowFromWorker):
// { worker, ready } at once, or null. ready resolves to whether the worker's instance of the
// compiled module is ready (a worker that failed is ended).
export function startPresenter(compiled) {
  const script = document.querySelector("script[type=module]")?.textContent;
  if (!script) return null;
  let worker;
  const url = URL.createObjectURL(new Blob([script], { type: "text/javascript" }));
  try {
    worker = new Worker(url, { name: "presenter" });
  } catch (error) {
    URL.revokeObjectURL(url);
    givenUp(error);
    return null;
  }
  compiled.then((module) => worker.postMessage({ module }));  // here, it has compiled
  const ready = new Promise((resolve) => {
    const settle = (started) => {
      clearTimeout(timeout);
      URL.revokeObjectURL(url);
      worker.removeEventListener("message", readyMessage);
      worker.removeEventListener("error", failed);
      if (!started) worker.terminate();
      resolve(started);
    };
    const readyMessage = ({ data }) => {
      if (data?.ready === true) settle(true);
      else if (data?.ready === false) failed(data.cause);
    };
    const failed = (cause) => {
      givenUp(cause?.message ?? cause);
      settle(false);
    };
    const timeout = setTimeout(() => failed(`nicht bereit nach ${ReadyTimeoutMs} ms`), ReadyTimeoutMs);
    worker.addEventListener("message", readyMessage);
    worker.addEventListener("error", failed);
  });
  return { worker, ready };
}

// The page goes on without the worker, drawing the picture itself.
function givenUp(cause) {
  console.warn("Das Bild zeichnet die Seite selbst, ohne Worker:", cause);
}

export function canShowFromWorker() {
  return typeof OffscreenCanvas === "function" && typeof Worker === "function" &&
    "transferControlToOffscreen" in HTMLCanvasElement.prototype;
}

// The worker's side. Messages, in order:
//   { module }: the compiled module (answered with { ready }), then
//   the page's, once it had the answer:
//   { canvas }: the page's <canvas>, transferred;
//   { fit: [width, height, quarters] }: a new size of the <canvas> (white
//     where the picture does not reach) and the zoom;
//   { packet, bytes, underlay }: an ArrayBuffer whose first bytes are the
//     canvas's drawn parts (canvas_packet.h); the buffers go back
//     SparesAtOnce at a time as { spares }; underlay (either may be left
//     out): the changed parts of the picture under the canvas, the same way;
//   { read: [id, left, top, width, height] }: answered with { id, pixels },
//     the RGBA bytes shown there (for tools and tests);
//   { ping: id }: answered with { id } once everything before is shown.
export function runPresenter(createProgram) {
  self.onmessage = ({ data }) => {
    // noInitialRun: this instance runs no program, it only shows pictures.
    createInstance(createProgram, data.module, { noInitialRun: true }).then((module) => {
      const presenter = new Presenter(module);
      self.onmessage = ({ data }) => presenter.handle(data);
      self.postMessage({ ready: true });
    }, (error) => {
      console.warn("Der Worker kann das Modul nicht starten:", error);
      self.postMessage({ ready: false, cause: String(error) });
    });
  };
}

// Each message back is a task of its own on the page's thread, which costs
// it more than a tick's copy (about 0.1 ms in chromium): the buffers go back
// four at a time.
const SparesAtOnce = 4;

// The worker's instance: the canvas's context, the shown image over the
// module's memory, and the packets' buffers waiting to go back.
class Presenter {
  constructor(module) {
    this.module = module;
    this.context = null;
    this.image = null;
    this.spares = [];
  }

  handle(message) {
    if (message.canvas) this.context = message.canvas.getContext("2d", { alpha: false });
    else if (message.fit) this.fit(...message.fit);
    else if (message.packet || message.underlay) this.showPacket(message);
    else if (message.read) this.read(...message.read);
    else if (message.ping !== undefined) self.postMessage({ id: message.ping });
  }

  fit(width, height, quarters) {
    Object.assign(this.context.canvas, { width, height });  // cleared: white, then the drawing
    this.context.fillStyle = "#fff";
    this.context.fillRect(0, 0, width, height);
    this.module._bq_presenter_set_zoom(quarters);
    this.module._bq_presenter_cleared();
    this.showChanged();
  }

  showPacket({ packet, bytes: length, underlay }) {
    if (underlay) {
      const bytes = new Uint8Array(underlay);
      const at = this.module._bq_presenter_underlay_packet(bytes.length >> 2);
      if (at) this.module.HEAPU8.set(bytes, at);
    }
    if (packet) {
      const bytes = new Uint8Array(packet, 0, length);
      const at = this.module._bq_presenter_packet(bytes.length >> 2);
      if (at) this.module.HEAPU8.set(bytes, at);
    }
    this.showChanged();
    if (!packet) return;
    this.spares.push(packet);
    if (this.spares.length === SparesAtOnce) {
      self.postMessage({ spares: this.spares }, this.spares);
      this.spares = [];
    }
  }

  read(id, left, top, width, height) {
    const pixels = this.context.getImageData(left, top, width, height).data;
    self.postMessage({ id, pixels }, [pixels.buffer]);
  }

  imageAt(width, height) {
    const { module, image } = this;
    const pixels = module._bq_presenter_rgba();
    if (image?.data.buffer !== module.HEAPU8.buffer || image.data.byteOffset !== pixels ||
        image.width !== width || image.height !== height) {
      this.image = new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, pixels, width * height * 4),
                                 width, height);
    }
    return this.image;
  }

  // Brings the shown image up to the mirror and puts what changed.
  showChanged() {
    const at = this.module._bq_presenter_show() >> 2;
    const record = new Int32Array(this.module.HEAPU8.buffer);
    const [width, height, count] = record.subarray(at, at + 3);
    if (!this.context || width === 0 || height === 0) return;
    const shown = this.imageAt(width, height);
    for (let i = at + 3; i < at + 3 + 4 * count; i += 4) {
      const [left, top, right, bottom] = record.subarray(i, i + 4);
      this.context.putImageData(shown, 0, 0, left, top, right - left, bottom - top);
    }
  }
}
