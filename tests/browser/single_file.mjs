// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Each program's single file, copied alone into an empty folder and opened
// from file:// in one engine with the network blocked: the page checks, and
// no request of any kind beyond the file. Then the same folder served by
// python3 -m http.server, as a learning platform's file area serves it: the
// page starts, registers no service worker, names no manifest and asks for
// nothing beyond itself either.
import assert from "node:assert/strict";
import { copyFile, mkdir, mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { launchEngine } from "./engines.mjs";
import { SingleDir, madeByThePage, pythonServer } from "./harness.mjs";
import { ProgramChecks, drawnBy, linksOf, waitForFirstDrawing } from "./page_checks.mjs";

export function singleFileSuite(engineName) {
  let engine, folder, server, origin;
  before(async () => {
    folder = await mkdtemp(path.join(os.tmpdir(), "bq-single-file-"));
    await mkdir(path.join(folder, "served"));
    await copyFile(path.join(SingleDir, "brisel.html"), path.join(folder, "served", "brisel.html"));
    [server, origin] = await pythonServer(path.join(folder, "served"));
    engine = await launchEngine(engineName, { direct: new URL(origin).host });
  });
  after(async () => {
    await engine?.close();
    server?.kill();
    await rm(folder, { recursive: true, force: true });
  });

  for (const program of ["brisel", "quarnet"]) {
    test(`${engineName}: ${program}.html alone from file://, offline`, async () => {
      const file = path.join(folder, program, `${program}.html`);
      await mkdir(path.dirname(file));
      await copyFile(path.join(SingleDir, `${program}.html`), file);
      const url = pathToFileURL(file).href;
      const tab = await engine.open(url);
      await waitForFirstDrawing(tab);
      assert.equal(await drawnBy(tab), "worker", "the picture drawn off the page's thread");
      await ProgramChecks[program](tab);
      assert.deepEqual(await linksOf(tab), [], "no link to an index that is not there");
      await assertNothingBeyond(tab, url);
      await tab.close();
    });
  }

  test(`${engineName}: brisel.html alone on a web server: no service worker, no manifest, nothing beyond`, async () => {
    const url = `${origin}/brisel.html`;
    const tab = await engine.open(url);
    await waitForFirstDrawing(tab);
    assert.deepEqual(await tab.evaluate(async () => [
      document.querySelectorAll("link[rel=manifest]").length,
      (await navigator.serviceWorker?.getRegistrations())?.length ?? 0,
    ]), [0, 0], "manifests named, service workers registered");
    await assertNothingBeyond(tab, url);
    await tab.close();
    // The server saw the page's own request and no other (favicon: none,
    // the page names its icon as a data address).
    assert.deepEqual(server.requests, ["GET /brisel.html HTTP/1.1"], "requests the server saw");
  });
}

// What the engine reports of requests and errors (chromium and firefox); in
// every engine the page's own record of what it loaded (resource timing) and
// every address that its elements and style name.
export async function assertNothingBeyond(tab, url) {
  const beyond = (urls) => urls.filter((u) => u !== url && !madeByThePage(u));
  if (tab.requests) assert.deepEqual(beyond(tab.requests), [], "requests beyond the file");
  assert.deepEqual(beyond(await tab.evaluate(
    () => performance.getEntriesByType("resource").map((entry) => entry.name))), [], "resources loaded");
  assert.deepEqual(beyond(await tab.evaluate(namedAddresses)), [], "addresses in the page");
  if (tab.errors) assert.deepEqual(tab.errors, [], "errors");
}

function namedAddresses() {
  const attributes = ["src", "href", "srcset", "poster", "data", "action"];
  const addresses = [];
  for (const element of document.querySelectorAll(attributes.map((name) => `[${name}]`).join(",")))
    for (const name of attributes) if (element.hasAttribute(name)) addresses.push(element.getAttribute(name));
  for (const sheet of document.styleSheets)
    for (const rule of sheet.cssRules) for (const [, address] of rule.cssText.matchAll(/url\(([^)]*)\)/g)) addresses.push(address);
  return addresses;
}
