// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The module's options that make an instance of the already compiled module:
// the page and its worker share one compilation.
export function instantiatingFrom(module) {
  return {
    // The module would resolve its file's name against the script's address,
    // which a bundled page does not give it; the code is at hand anyway.
    locateFile: (name) => name,
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
      return {};  // the exports come through receive
    },
  };
}
