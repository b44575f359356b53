// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The site's zip from scripts/package (BQ_SITE_ZIP, else build/package/),
// unpacked and served by Python's web server as a school's server would:
// the index offers both programs, and each passes the page checks in
// chromium, asking only its own server.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { existsSync } from "node:fs";
import { mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { newTab } from "./engines.mjs";
import { launchBrowser, onlyLocal, pythonServer } from "./harness.mjs";
import { checkBrisel, checkQuarnet, linksOf } from "./page_checks.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const zip = process.env.BQ_SITE_ZIP ?? path.resolve(here, "../../build/package/brisel-quarnet-web.zip");
const missing = !process.env.BQ_SITE_ZIP && !existsSync(zip) && "no site zip: scripts/package writes it";

let folder, server, origin, browser;
before(async () => {
  if (missing) return;
  folder = await mkdtemp(path.join(os.tmpdir(), "bq-site-"));
  await promisify(execFile)("unzip", ["-q", zip, "-d", folder]);
  [server, origin] = await pythonServer(path.join(folder, "brisel-quarnet-web"));
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.kill();
  if (folder) await rm(folder, { recursive: true, force: true });
});

test("the unpacked zip served by python3 -m http.server: index and both programs", { skip: missing }, async () => {
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
  const requests = [];
  const errors = [];
  context.on("request", (request) => requests.push(request.url()));
  const page = await context.newPage();
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await page.goto(`${origin}/`);
  assert.deepEqual(await page.locator("a").evaluateAll((links) => links.map((a) => a.getAttribute("href"))),
                   ["brisel.html", "quarnet.html"]);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const tab = newTab(page);
  await page.locator("a[href='brisel.html']").click();
  await checkBrisel(tab);
  assert.deepEqual(await linksOf(tab), ["index.html"], "ended: the way back to the index");
  await page.locator("a[href='index.html']").click();
  await page.locator("a[href='quarnet.html']").click();
  await checkQuarnet(tab);
  assert.deepEqual(onlyLocal(requests, origin), []);
  assert.deepEqual(errors, []);
  await context.close();
});
