// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
import { start } from "./app.js";
import { gunzip } from "./inflate.js";
import { createInstance } from "./instance.js";
import { joinSiteWhenServed } from "./install.js";
import { canShowFromWorker, runPresenter, startPresenter } from "./presenter.js";

// The page's start: the program's WebAssembly module travels inside the
// page, gzipped and as base64, and is compiled from those bytes, so the page
// needs nothing but its own file. The same script run in a worker (no
// document there) is the worker that shows the picture; it gets the compiled
// module from here. A start that fails (no WebAssembly, a damaged module)
// leaves the page's one line that says so, and the cause on the console.
export function boot(program, createProgram, packedModule) {
  if (typeof document === "undefined") {
    runPresenter(createProgram);
    return;
  }
  const notice = document.querySelector(".cannot-start");
  notice?.remove();
  const failed = (error) => cannotStart(notice, error);
  try {
    const compiled = compileModule(packedModule);  // start() reports its failure
    // The worker starts once the page has drawn its first grating: sooner,
    // it would compete with the page's own start-up for the processor.
    const presenter = canShowFromWorker() ? () => startPresenter(compiled) : null;
    start(() => compiled.then((module) => createInstance(createProgram, module)), presenter).catch(failed);
    joinSiteWhenServed(program);
  } catch (error) {
    failed(error);
  }
}

// The module's gzipped bytes, as base64, unpacked, then compiled. (Unpacked
// into a buffer first: compiling from the stream as it unpacks is slower in
// WebKitGTK, by 4 ms, and no faster in chromium and firefox.) Engines
// without DecompressionStream (Firefox before 113, Safari before 16.4)
// unpack with the page's own gunzip.
export async function compileModule(packedBase64) {
  const packed = bytesOfBase64(packedBase64);
  if (typeof DecompressionStream === "undefined") return WebAssembly.compile(gunzip(packed));
  const unpacked = new Response(packed).body.pipeThrough(new DecompressionStream("gzip"));
  return WebAssembly.compile(await new Response(unpacked).arrayBuffer());
}

// The first failure replaces whatever the page had built with the line.
function cannotStart(notice, error) {
  console.error("Der Start ist gescheitert:", error);
  if (document.body.dataset.state === "failed") return;
  document.body.dataset.state = "failed";
  notice?.classList.add("now");
  document.body.replaceChildren(...(notice ? [notice] : []));
}

export function bytesOfBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
