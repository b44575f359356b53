// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The picture on screens of every size and density: the zoom and the shown
// pixels come from the shared scaler in the module; the page must put them
// 1:1 on device pixels, and map a pointer back to the canvas pixel under it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Drawing, Red, WorkerThatFails, countNear, mouseClick, nextTick, openProgram, sharedBrowser, shownImage } from "./harness.mjs";
import { drawnBy } from "./page_checks.mjs";
import { decodePng } from "./png.mjs";

const shared = sharedBrowser();

// quarters: the zoom in quarter steps that fits below the 23-pixel menu bar.
const screens = [
  { viewport: { width: 1800, height: 1200 }, deviceScaleFactor: 1, quarters: 8 },
  { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 2, quarters: 9 },
  { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1.5, quarters: 7 },
  // The page's own drawing over the <canvas> that went to a worker that failed.
  { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1.5, quarters: 7, limit: WorkerThatFails },
  { viewport: { width: 1500, height: 1000 }, deviceScaleFactor: 1.25, quarters: 9 },
  { viewport: { width: 600, height: 400 }, deviceScaleFactor: 1, quarters: 4, shrunk: true },
];

// The <canvas> image as 0xRRGGBB values, row by row.
async function shownPixels(page) {
  const bytes = Buffer.from((await shownImage(page)).base64, "base64");
  return (i) => (bytes[4 * i] << 16) | (bytes[4 * i + 1] << 8) | bytes[4 * i + 2];
}

for (const { quarters, shrunk, limit, ...screen } of screens) {
  const { width, height } = screen.viewport;
  const dpr = screen.deviceScaleFactor;
  test(`${width} x ${height} at ratio ${dpr}: zoom ${quarters / 4}${limit ? ", drawn by the page" : ""}`, async () => {
    const { page, context } = await openProgram(shared.browser, shared.server.origin, "brisel", screen, limit);
    assert.equal(await drawnBy(page, { waitForWorker: !limit }), limit ? "page" : "worker");
    await mouseClick(page, 301, 402);  // the source, aimed through the zoom
    await mouseClick(page, 500, 120, "right");
    assert.ok(await nextTick(page));  // a tick has drawn them
    await page.locator("[data-name=MenHalt]").click();  // a still picture
    await page.locator("[data-name=MenHalt]").click();  // closes the drop-down
    const shownSize = await page.evaluate(() => {
      const c = document.querySelector(".stage canvas");
      return [Number(c.dataset.imageWidth), Number(c.dataset.imageHeight)];
    });
    // The shown pixels, and a white margin that makes the image whole CSS pixels.
    [819, 541].forEach((length, i) => {
      const shown = Math.ceil((length * quarters) / 4);
      assert.ok(shownSize[i] >= shown && shownSize[i] < shown + 16, `${shownSize}`);
      if (!shrunk) assert.ok(Number.isInteger(shownSize[i] / dpr) || shownSize[i] === shown);
    });

    if (!shrunk) {
      const box = await page.locator(Drawing).boundingBox();
      assert.deepEqual([box.width * dpr, box.height * dpr].map(Math.round), shownSize);
      const screenshot = decodePng(await page.screenshot());
      const [left, top] = [Math.round(box.x * dpr), Math.round(box.y * dpr)];
      const shown = await shownPixels(page);
      // The picture (not the white margin, whose last row or column the
      // layout may leave partly uncovered) lies 1:1 on device pixels.
      let wrong = 0, notCrisp = 0;
      const k = quarters / 4;
      for (let y = 0; y < Math.ceil((541 * quarters) / 4); ++y)
        for (let x = 0; x < Math.ceil((819 * quarters) / 4); ++x) {
          wrong += screenshot.rgb(left + x, top + y) !== shown(y * shownSize[0] + x);
          if (Number.isInteger(k))  // whole zooms: k x k blocks of one colour
            notCrisp += shown(y * shownSize[0] + x) !==
                        shown((y - (y % k)) * shownSize[0] + (x - (x % k)));
        }
      assert.equal(wrong, 0, "shown 1:1 on device pixels");
      assert.equal(notCrisp, 0, "whole zoom: blocks of one colour");
    }

    // Back at 1x the canvas pixels can be read: the click hit its pixel.
    await page.setViewportSize({ width: Math.floor(1000 / dpr), height: Math.floor(700 / dpr) });
    await page.waitForFunction((dpr) =>
      document.querySelector(".stage canvas").dataset.cssPerPixel === String(1 / dpr), dpr);
    assert.equal(await countNear(page, 301, 402, 0, Red), 1, "the cross's centre on the aimed pixel");
    await context.close();
  });
}
