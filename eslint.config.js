// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// ESLint's recommended rules over the page's scripts, the site's service
// worker and the browser tests. ESLint and its rule sets are pinned in
// tests/browser's lockfile: run tests/browser/node_modules/.bin/eslint from
// here (scripts/test does).
import { createRequire } from "node:module";

const require = createRequire(new URL("./tests/browser/package.json", import.meta.url));
const js = require("@eslint/js");
const globals = require("globals");

export default [
  { ignores: ["build/**", "**/node_modules/**"] },
  js.configs.recommended,
  {
    // The page's modules run in the page and, bundled, as its worker.
    files: ["platform/web/page/*.js", "platform/web/templates/*.js.in"],
    languageOptions: { sourceType: "module", globals: { ...globals.browser, ...globals.worker } },
  },
  {
    files: ["platform/web/site/*.js.in"],
    languageOptions: { sourceType: "script", globals: globals.serviceworker },
  },
  {
    files: ["tests/browser/*.mjs"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
  },
];
