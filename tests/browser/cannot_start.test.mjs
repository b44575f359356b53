// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// A page that cannot start says so in one German line in place of the
// drawing, and logs why: a damaged module in the three engines; in chromium
// also a browser without WebAssembly, a policy that blocks WebAssembly, an
// instance that cannot be made, a damaged module where the page unpacks it
// itself, and a script the browser cannot read (where the line shows
// without any script). The intact page, and the page in a browser without
// DecompressionStream (it unpacks the module itself), start and draw.
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { Engines, launchEngine } from "./engines.mjs";
import { Black, SingleDir, countNear, launchBrowser } from "./harness.mjs";
import { eventually, waitForFirstDrawing } from "./page_checks.mjs";

const Line = "Brisel kann nicht starten: Der Browser ist zu alt, WebAssembly ist gesperrt oder die Datei ist beschädigt.";

let folder, original;
before(async () => {
  folder = await mkdtemp(path.join(os.tmpdir(), "bq-cannot-start-"));
  original = await readFile(path.join(SingleDir, "brisel.html"), "utf8");
});
after(() => rm(folder, { recursive: true, force: true }));

// The gzipped module's base64 with 64 characters in its middle overwritten:
// the gzip check (or the inflating) fails.
function damageModule(page) {
  const [packed] = /H4sI[A-Za-z0-9+/=]{1000,}/.exec(page);
  const middle = page.indexOf(packed) + (packed.length >> 1);
  return page.slice(0, middle) + "A".repeat(64) + page.slice(middle + 64);
}
const withoutWasmInPolicy = (page) => replaceOnce(page, " 'wasm-unsafe-eval'", "");
const withoutDecompressionStream = () => { delete globalThis.DecompressionStream; };
// The same, as a classic script that runs before the page's module script.
const withoutDecompressionStreamInFile = (page) => replaceOnce(page, '<script type="module">',
  '<script>delete globalThis.DecompressionStream;</script><script type="module">');
const unreadableScript = (page) => replaceOnce(page, '<script type="module">', '<script type="module">}');

function replaceOnce(text, from, to) {
  assert.equal(text.split(from).length, 2, `one ${from}`);
  return text.replace(from, to);
}

async function pageFile(name, change) {
  const file = path.join(folder, `${name}.html`);
  await writeFile(file, change(original));
  return pathToFileURL(file).href;
}

// The line as the page shows it (visible, and alone), or null.
function shownLine() {
  const line = document.querySelector(".cannot-start");
  if (!line || getComputedStyle(line).visibility !== "visible" || line.getClientRects().length === 0) return null;
  return { text: line.textContent, canvases: document.querySelectorAll("canvas").length,
           menus: document.querySelectorAll("[role=menubar]").length };
}

for (const engineName of Engines) {
  test(`${engineName}: a damaged module, the German line instead of the drawing`, async () => {
    const engine = await launchEngine(engineName);
    try {
      const tab = await engine.open(await pageFile(`damaged-${engineName}`, damageModule));
      assert.deepEqual(await eventually(() => tab.evaluate(shownLine)), { text: Line, canvases: 0, menus: 0 });
      assert.equal(await tab.evaluate(() => document.body.dataset.state), "failed");
      if (tab.errors) assert.ok(tab.errors.some((e) => e.includes("Der Start ist gescheitert")), tab.errors.join("\n"));
      await tab.close();
    } finally {
      await engine.close();
    }
  });

  test(`${engineName}: without DecompressionStream the page unpacks the module itself and draws`, async () => {
    const engine = await launchEngine(engineName);
    try {
      const tab = await engine.open(await pageFile(`unpacked-${engineName}`, withoutDecompressionStreamInFile));
      await waitForFirstDrawing(tab);
      assert.equal(await tab.evaluate(() => typeof DecompressionStream), "undefined");
      assert.ok(await eventually(async () => (await countNear(tab, 779, 180, 40, Black)) > 100), "the grating");
      assert.equal(await tab.evaluate(shownLine), null);
      await tab.close();
    } finally {
      await engine.close();
    }
  });
}

test("chromium: each way a start can fail shows the line and logs the cause; an intact page none", async (t) => {
  const browser = await launchBrowser();
  const cases = [
    // [name, change to the file, init script, logged cause, line shown]
    ["intact", (page) => page, null, null, false],
    ["damaged module", damageModule, null, /Der Start ist gescheitert/, true],
    ["a policy without wasm-unsafe-eval", withoutWasmInPolicy, null, /WebAssembly/, true],
    ["no DecompressionStream (Chromium < 80, Firefox < 113, Safari < 16.4)", (page) => page,
     withoutDecompressionStream, null, false],
    ["no DecompressionStream, a damaged module", damageModule, withoutDecompressionStream, /gzip: /, true],
    ["no WebAssembly (blocked)", (page) => page, () => { delete globalThis.WebAssembly; }, /WebAssembly/, true],
    ["no memory for an instance", (page) => page,
     () => { WebAssembly.instantiate = () => Promise.reject(new RangeError("kein Speicher")); }, /kein Speicher/, true],
    ["a script this browser cannot read", unreadableScript, null, /SyntaxError|Unexpected token/, true],
  ];
  for (const [name, change, initScript, cause, failing] of cases) {
    await t.test(name, async () => {
      const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
      if (initScript) await context.addInitScript(initScript);
      const page = await context.newPage();
      const logged = [];
      page.on("pageerror", (error) => logged.push(String(error)));
      page.on("console", (message) => message.type() === "error" && logged.push(message.text()));
      await page.goto(await pageFile(`case-${cases.findIndex((c) => c[0] === name)}`, change));
      if (failing) {
        assert.deepEqual(await eventually(() => page.evaluate(shownLine)), { text: Line, canvases: 0, menus: 0 });
        assert.ok(logged.some((text) => cause.test(text)), logged.join("\n"));
      } else {
        await page.waitForSelector("body[data-state=running][data-first-drawing]");
        assert.ok(await eventually(async () => (await countNear(page, 779, 180, 40, Black)) > 100), "the grating");
        assert.equal(await page.locator(".cannot-start").count(), 0);
        assert.deepEqual(logged, []);
      }
      await context.close();
    });
  }
  await browser.close();
});
