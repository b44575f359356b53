// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page puts only the parts of the picture that changed: after many ticks
// with ten targets spread out, and a drag across them, its <canvas> must hold
// exactly what a full repaint at the same zoom shows. The page's clock is
// the test's, so nothing moves while the two are read.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pagePoint, setTenTargets, sharedBrowser, shownImage } from "./harness.mjs";

const shared = sharedBrowser();

const cssPerPixel = (page) =>
  page.evaluate(() => document.querySelector(".stage canvas").dataset.cssPerPixel);

// A new zoom and back: the page scales and puts the whole picture again.
async function repaintWhole(page, viewport) {
  const before = await cssPerPixel(page);
  await page.setViewportSize({ width: 700, height: 500 });
  await page.waitForFunction((was) =>
    document.querySelector(".stage canvas").dataset.cssPerPixel !== was, before);
  await page.setViewportSize(viewport);
  await page.waitForFunction((was) =>
    document.querySelector(".stage canvas").dataset.cssPerPixel === was, before);
}

const screens = [
  { name: "a whole zoom (2x)", viewport: { width: 1800, height: 1200 }, deviceScaleFactor: 1 },
  { name: "a fractional zoom (1.75x at ratio 1.5)", viewport: { width: 1000, height: 700 },
    deviceScaleFactor: 1.5 },
];

for (const { name, ...screen } of screens) {
  test(`only the changed parts are put, and they add up to the picture: ${name}`, async () => {
    const context = await shared.browser.newContext(screen);
    const page = await context.newPage();
    await page.clock.install();
    await page.goto(`${shared.server.origin}/quarnet.html`);
    await page.waitForSelector("body[data-state=running]");
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 300);
    await setTenTargets(page);
    await page.clock.runFor(3000);
    const [fromX, fromY] = await pagePoint(page, 320, 150);  // a target across the others
    const [toX, toY] = await pagePoint(page, 560, 380);
    await page.mouse.move(fromX, fromY);
    await page.mouse.down();
    await page.mouse.move(toX, toY, { steps: 8 });
    await page.mouse.up();
    await page.clock.runFor(3000);

    const ticked = await shownImage(page);
    await repaintWhole(page, screen.viewport);
    const repainted = await shownImage(page);
    assert.deepEqual([ticked.width, ticked.height], [repainted.width, repainted.height]);
    const [a, b] = [ticked, repainted].map((s) => Buffer.from(s.base64, "base64"));
    let wrong = 0, inked = 0;
    for (let i = 0; i < a.length; i += 4) {
      wrong += a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2];
      inked += b[i] !== 255 || b[i + 1] !== 255 || b[i + 2] !== 255;
    }
    assert.ok(inked > 20000, `a picture with chains (${inked} pixels of ink)`);
    assert.equal(wrong, 0, "pixels that differ from a full repaint");
    await context.close();
  });
}

// A tick's packet for the worker travels in a buffer that the worker gave
// back: new ones are made while the first few are away, then hardly ever.
test("the worker's packets reuse the buffers it gives back", async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1280, height: 900 } });
  await context.addInitScript(() => {
    window.largeBuffersMade = 0;
    window.ArrayBuffer = new Proxy(ArrayBuffer, {
      construct(target, args, newTarget) {
        if (args[0] >= 65536) window.largeBuffersMade++;
        return Reflect.construct(target, args, newTarget);
      },
    });
    window.packetsSent = 0;
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function (message, transfer) {
      if (message?.packet) window.packetsSent++;
      return post.call(this, message, transfer);
    };
  });
  const page = await context.newPage();
  await page.goto(`${shared.server.origin}/quarnet.html`);
  await page.waitForSelector("body[data-state=running]");
  await page.waitForFunction(() => document.querySelector(".stage canvas").dataset.picture === "worker");
  await setTenTargets(page);
  const [made, sent] = await page.evaluate(() => [window.largeBuffersMade, window.packetsSent]);
  await page.waitForFunction((until) => window.packetsSent >= until, sent + 50, { timeout: 30000 });
  const more = (await page.evaluate(() => window.largeBuffersMade)) - made;
  assert.ok(more <= 8, `${more} buffers made for 50 packets`);
  await context.close();
});
