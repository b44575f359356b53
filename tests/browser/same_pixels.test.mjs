// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// One scripted session on a fake clock, in the single file from file:// and
// in the served page, with the picture drawn by the page's worker and by the
// page itself (a browser without a canvas for workers): the canvas after
// "Anhalten" is the same, pixel for pixel, and it shows what the session drew;
// also where the worker fails midway and the page takes the picture back.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import path from "node:path";
import { newTab } from "./engines.mjs";
import {
  Green, Red, SingleDir, WithoutWorkerCanvas, WorkerThatFails, WorkerThatFailsLater, sharedBrowser,
} from "./harness.mjs";
import { canvasHash, clickCanvas, clickElement, countNear, drawnBy, waitForFirstDrawing } from "./page_checks.mjs";

const shared = sharedBrowser();

// handOverFirst: the session goes on once the worker shows the picture.
async function session(url, browserLimit = null, { handOverFirst = false } = {}) {
  const context = await shared.browser.newContext({ viewport: { width: 1000, height: 700 } });
  if (browserLimit) await context.addInitScript(browserLimit);
  // Time stands still but where the session lets it pass: the same ticks.
  await context.clock.install({ time: 0 });
  await context.clock.pauseAt(1000);
  const page = await context.newPage();
  const tab = newTab(page);
  await page.goto(url);
  await page.waitForSelector("body[data-state=running]");
  await context.clock.runFor(1050);
  if (handOverFirst) await drawnBy(tab);
  await clickCanvas(tab, 120, 283);
  await context.clock.runFor(300);
  for (const [x, y] of [[450, 100], [500, 350], [300, 480]]) {
    await clickCanvas(tab, x, y, "right");
    await context.clock.runFor(200);
  }
  await waitForFirstDrawing(tab);
  await clickElement(tab, ".menubar button[data-name=MenHalt]");
  await context.clock.runFor(500);  // stopped: no tick changes the picture
  const picture = {
    drawnBy: await drawnBy(tab, { waitForWorker: !browserLimit }),
    hash: await canvasHash(tab),
    source: await countNear(tab, 120, 283, 3, Red),
    targets: await Promise.all([[450, 100], [500, 350], [300, 480]].map(([x, y]) => countNear(tab, x, y, 3, Green))),
  };
  if (await page.evaluate(() => document.documentElement.dataset.workerFailed)) picture.workerFailed = true;
  await context.close();
  return picture;
}

test("the same session in the single file and in the served page: the same canvas", async () => {
  const single = await session(pathToFileURL(path.join(SingleDir, "brisel.html")).href);
  const served = await session(`${shared.server.origin}/brisel.html`);
  assert.ok(single.source >= 5 && single.targets.every((count) => count >= 5), JSON.stringify(single));
  assert.equal(single.drawnBy, "worker");
  assert.deepEqual(served, single);
  for (const limit of [WithoutWorkerCanvas, WorkerThatFails]) {
    const byPage = await session(`${shared.server.origin}/brisel.html`, limit);
    assert.deepEqual(byPage, { ...single, drawnBy: "page" }, limit.name);
  }
  const takenBack = await session(`${shared.server.origin}/brisel.html`, WorkerThatFailsLater,
                                  { handOverFirst: true });
  assert.deepEqual(takenBack, { ...single, drawnBy: "page", workerFailed: true });
});
