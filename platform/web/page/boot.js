// SPDX-License-Identifier: GPL-3.0-or-later
import { start } from "./app.js";
import { offerInstallWhenServed } from "./install.js";

// The page's start: the program's WebAssembly module travels inside the
// page as base64 and is instantiated from those bytes, so the page needs
// nothing but its own file.
export function boot(program, createProgram, moduleBase64) {
  start(() => createProgram({ wasmBinary: bytesOfBase64(moduleBase64) }));
  offerInstallWhenServed(program);
}

export function bytesOfBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
