// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The served site in chromium: a program's page opened directly, as a link
// to it would open it (not from the index), installed as an app (with a
// profile of its own: chromium installs nothing in a private window), then
// the server stopped and the network taken away: the app still starts,
// reloads and runs.
import assert from "node:assert/strict";
import { mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { chromium } from "playwright-core";
import { newTab } from "./engines.mjs";
import { Red, startServer } from "./harness.mjs";
import { clickCanvas, countNear, eventually, waitForFirstDrawing } from "./page_checks.mjs";

let server, profile, context;
before(async () => {
  server = await startServer();
  profile = await mkdtemp(path.join(os.tmpdir(), "bq-profile-"));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BQ_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    viewport: { width: 1000, height: 700 },
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
});
after(async () => {
  await context?.close();
  server?.close();
  await rm(profile, { recursive: true, force: true });
});

test("brisel.html opened first, installed, then offline: starts, reloads and runs", async () => {
  const page = await context.newPage();
  const messages = [];
  page.on("console", (message) => ["error", "warning"].includes(message.type()) && messages.push(message.text()));
  await page.goto(`${server.origin}/brisel.html`);
  await page.waitForSelector("link[rel=manifest]", { state: "attached" });
  // Ready: the worker is active, every file of the site in its cache.
  await page.evaluate(() => navigator.serviceWorker.ready);

  const devtools = await context.newCDPSession(page);
  const manifestId = `${server.origin}/brisel.html`;
  assert.deepEqual((await devtools.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  const manifest = JSON.parse((await devtools.send("Page.getAppManifest")).data);
  assert.equal(manifest.name, "Brisel");
  await devtools.send("PWA.install", { manifestId });
  await devtools.send("PWA.getOsAppState", { manifestId });  // fails for an app not installed
  assert.deepEqual(messages, []);

  server.close();
  await context.setOffline(true);
  const offline = await context.newPage();
  await offline.goto(manifestId);  // the app's start address
  const tab = newTab(offline);
  await waitForFirstDrawing(tab);
  await offline.reload();
  await waitForFirstDrawing(tab);
  await clickCanvas(tab, 120, 283);
  assert.ok(await eventually(async () => (await countNear(tab, 120, 283, 3, Red)) >= 5), "runs: the source");
  assert.equal(await offline.evaluate(() => navigator.serviceWorker.controller?.scriptURL),
               `${server.origin}/service-worker.js`);
  await offline.goto(`${server.origin}/`);  // the folder's address: the index
  assert.equal(await offline.locator("a[href='quarnet.html']").count(), 1);
});
