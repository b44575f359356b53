// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// An instance of the already compiled module (the page and its worker share
// one compilation), made by the module's factory createProgram with options
// besides. Resolves to the module; rejects when the instance cannot be made
// (too little memory, say) or its start fails, where the factory alone
// would wait for good.
export function createInstance(createProgram, module, options = {}) {
  return new Promise((resolve, reject) => {
    createProgram({
      ...options,
      // The module would resolve its file's name against the script's
      // address, which a bundled page does not give it; the code is at hand.
      locateFile: (name) => name,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), reject);
        return {};  // the exports come through receive
      },
    }).then(resolve, reject);
  });
}
