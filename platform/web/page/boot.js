// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
import { start } from "./app.js";
import { instantiatingFrom } from "./instance.js";
import { offerInstallWhenServed } from "./install.js";
import { canShowFromWorker, runPresenter, startPresenter } from "./presenter.js";

// The page's start: the program's WebAssembly module travels inside the
// page as base64 and is compiled from those bytes, so the page needs nothing
// but its own file. The same script run in a worker (no document there) is
// the worker that shows the picture; it gets the compiled module from here.
export function boot(program, createProgram, moduleBase64) {
  if (typeof document === "undefined") {
    runPresenter(createProgram);
    return;
  }
  const compiled = WebAssembly.compile(bytesOfBase64(moduleBase64));
  // The worker starts once the page has drawn its first grating: sooner,
  // it would compete with the page's own start-up for the processor.
  const presenter = canShowFromWorker() ? () => startPresenter(compiled) : null;
  start(() => compiled.then((module) => createProgram(instantiatingFrom(module))), presenter);
  offerInstallWhenServed(program);
}

export function bytesOfBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
