// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The two ways the picture reaches the page's <canvas>. Both show the same
// pixels: the module's shared scaler computes them either way.
//
// A picture: fit(imageWidth, imageHeight, shownWidth, shownHeight, quarters)
// after a new zoom or <canvas> size; showChanges() after every event,
// returning { other, drew } (whether more than the picture changed, whether
// the picture did); whenShown() resolves once all handed over is on the
// <canvas>; read(left, top, width, height) resolves to the RGBA bytes there;
// close() when the program has ended.

// The page's thread scales the changed parts and puts them (putImageData).
export class PagePicture {
  constructor(canvas, api) {
    this.canvas = canvas;
    this.api = api;
    // Desynchronized: a changed canvas reaches the screen without the page's
    // frame commit, which would copy the whole (at a zoom, large) image on
    // the main thread every tick.
    this.context = canvas.getContext("2d", { alpha: false, desynchronized: true });
  }

  fit(imageWidth, imageHeight) {
    if (this.canvas.width !== imageWidth || this.canvas.height !== imageHeight) {
      this.canvas.width = imageWidth;  // clears it
      this.canvas.height = imageHeight;
      // White, margin and all: then only the drawing itself is scaled and
      // put, not the whole paper (at a large zoom, megabytes).
      this.context.fillStyle = "#fff";
      this.context.fillRect(0, 0, imageWidth, imageHeight);
      this.api.shownCleared();
    }
    // A new zoom or a cleared <canvas> brings all that differs; else only
    // what changed meanwhile.
    this.put(this.api.takeChanges());
  }

  showChanges() {
    const changes = this.api.takeChanges();
    this.put(changes);
    return { other: changes.other, drew: changes.rects.length > 0 };
  }

  // The parts of the shown image that changed, each straight from the
  // module's memory.
  put({ rects, image }) {
    for (let i = 0; i < rects.length; i += 4) {
      const [left, top, right, bottom] = rects.subarray(i, i + 4);
      this.context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
    }
  }

  whenShown() {
    return Promise.resolve();
  }

  close() {}

  read(left, top, width, height) {
    return Promise.resolve(this.context.getImageData(left, top, width, height).data);
  }
}

// The worker sends the buffers back a few at a time (presenter.js), so the
// page keeps about twice as many as it needs until the next few come.
const MaxSpares = 8;

// A worker (presenter.js) scales and puts; the page's thread hands it the
// drawn canvas pixels, a small part of what it would scale and put.
export class WorkerPicture {
  constructor(canvas, api, worker) {
    this.api = api;
    this.worker = worker;
    this.answers = new Map();  // request id -> resolve
    this.nextId = 0;
    this.size = [];
    // Buffers that carried packets, back from the worker: a fresh one a
    // tick would cost the page more than the copy into it.
    this.spares = [];
    worker.onmessage = ({ data }) => {
      if (data.spares) return this.keepSpares(data.spares);
      this.answers.get(data.id)?.(data.pixels);
      this.answers.delete(data.id);
    };
    const offscreen = canvas.transferControlToOffscreen();
    worker.postMessage({ canvas: offscreen }, [offscreen]);
  }

  fit(imageWidth, imageHeight, shownWidth, shownHeight, quarters) {
    const size = [imageWidth, imageHeight, quarters];
    if (size.some((value, i) => value !== this.size[i])) this.worker.postMessage({ fit: size });
    this.size = size;
    this.showChanges();
  }

  showChanges() {
    const { other, packet, underlay } = this.api.takeCanvasChanges();
    if (packet || underlay) {
      const message = {}, transfer = [];
      if (packet) {
        const buffer = this.bufferOf(packet.length);
        new Uint8Array(buffer, 0, packet.length).set(packet);
        Object.assign(message, { packet: buffer, bytes: packet.length });
        transfer.push(buffer);
      }
      if (underlay) {  // rare (while the map is computed): a buffer of its own, not kept
        message.underlay = underlay.slice().buffer;
        transfer.push(message.underlay);
      }
      this.worker.postMessage(message, transfer);
    }
    return { other, drew: packet !== null || underlay !== null };
  }

  // The newest first: they fit the packets of now best.
  keepSpares(buffers) {
    this.spares.unshift(...buffers);
    this.spares.length = Math.min(this.spares.length, MaxSpares);
  }

  // A spare that fits and is not much larger (the first packet, all of the
  // canvas, is many times a tick's): the larger the buffer handed over, the
  // more the engine's memory accounting works.
  bufferOf(bytes) {
    const fits = this.spares.findIndex(({ byteLength }) => byteLength >= bytes && byteLength <= 2 * bytes);
    if (fits >= 0) return this.spares.splice(fits, 1)[0];
    return new ArrayBuffer(Math.ceil((bytes * 5) / 4));  // room for a few more changes
  }

  ask(message) {
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.answers.set(id, resolve);
      this.worker.postMessage(message(id));
    });
  }

  whenShown() {
    return this.ask((id) => ({ ping: id }));
  }

  // Ends the worker; what was asked of it and not yet answered resolves to
  // undefined.
  close() {
    this.worker.terminate();
    for (const resolve of this.answers.values()) resolve(undefined);
    this.answers.clear();
  }

  read(left, top, width, height) {
    return this.ask((id) => ({ read: [id, left, top, width, height] }));
  }
}
