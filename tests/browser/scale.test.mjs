// The picture on screens of every density: whole factors by nearest
// neighbour where they fit, a smoothed fraction only below one, and pointer
// positions mapped back to exactly the canvas pixel under them.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { canvasPixelAt, planScale } from "../../platform/web/page/scale.js";
import { Red, countNear, eventually, launchBrowser, mouseClick, openProgram, startServer } from "./harness.mjs";
import { decodePng } from "./png.mjs";

test("planScale: the largest whole factor that fits, else a smoothed fraction", () => {
  const cases = [
    // available CSS size, devicePixelRatio -> CSS size of the 819 x 541 picture, smoothing
    [[1000, 700, 1], [819, 541, false]],
    [[1800, 1200, 1], [1638, 1082, false]],
    [[1000, 700, 2], [819, 541, false]],        // 2 device pixels per canvas pixel
    [[1000, 700, 1.5], [546, 360.667, false]],  // 1 device pixel; 1.5 would blur lines
    [[1280, 720, 1.25], [655.2, 432.8, false]],
    [[1700, 1000, 1.25], [1310.4, 865.6, false]],
    [[600, 400, 1], [600, 396.337, true]],       // too small for 1:1
    [[819, 541, 1], [819, 541, false]],
  ];
  for (const [[w, h, dpr], [cssWidth, cssHeight, smooth]] of cases) {
    const plan = planScale(w, h, dpr, 819, 541);
    const label = `${w} x ${h} at ${dpr}`;
    assert.ok(Math.abs(plan.cssWidth - cssWidth) < 1e-3, `${label}: ${plan.cssWidth}`);
    assert.ok(Math.abs(plan.cssHeight - cssHeight) < 1e-3, `${label}: ${plan.cssHeight}`);
    assert.equal(plan.smooth, smooth, label);
  }
});

test("canvasPixelAt: each CSS offset to the canvas pixel under it, also outside", () => {
  // 819 canvas pixels shown as 655.2 CSS pixels (devicePixelRatio 1.25).
  const cases = [[0, 0], [0.79, 0], [0.8, 1], [655.19, 818], [655.2, 819], [-0.01, -1], [-8, -10]];
  for (const [offset, pixel] of cases) assert.equal(canvasPixelAt(offset, 655.2, 819), pixel, `${offset}`);
});

let server, browser;
before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Every canvas pixel covers k x k device pixels of its own colour, and a
// click lands on the canvas pixel it was aimed at.
const screens = [
  { viewport: { width: 1800, height: 1200 }, deviceScaleFactor: 1, k: 2 },
  { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 2, k: 2 },
  { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1.5, k: 1 },
  { viewport: { width: 1500, height: 1000 }, deviceScaleFactor: 1.25, k: 2 },
];
for (const { k, ...screen } of screens) {
  test(`crisp at ${screen.viewport.width} x ${screen.viewport.height}, ratio ${screen.deviceScaleFactor}`, async () => {
    const { page, context } = await openProgram(browser, server.origin, "brisel", screen);
    await mouseClick(page, 301, 402);
    assert.ok(await eventually(async () => (await countNear(page, 301, 402, 0, Red)) === 1),
              "the source cross's centre on the aimed pixel");
    await page.locator(".menubar button[data-name=MenHalt]").click();  // a still picture
    await page.locator(".menubar button[data-name=MenHalt]").click();  // closes the drop-down
    const box = await page.locator(".stage canvas").boundingBox();
    const dpr = screen.deviceScaleFactor;
    assert.deepEqual([box.width * dpr, box.height * dpr].map(Math.round), [819 * k, 541 * k]);
    const page0 = decodePng(await page.screenshot());
    const [left, top] = [Math.round(box.x * dpr), Math.round(box.y * dpr)];
    const shot = { width: 819 * k, height: 541 * k, rgb: (x, y) => page0.rgb(left + x, top + y) };
    const pixels = Buffer.from(await page.evaluate(() => {
      const c = document.querySelector(".stage canvas");
      const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let binary = "";
      for (let i = 0; i < data.length; i += 0x8000)
        binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      return btoa(binary);
    }), "base64");
    // Layout sizes are multiples of 1/64 CSS pixel: where 819 k / ratio is
    // not one, the last device column (row) is only partly covered and
    // blends with the page; everything inside must be exact.
    const exact = (size) => Number.isInteger((size * k * 64) / dpr);
    const [right, bottom] = [shot.width - (exact(819) ? 0 : 1), shot.height - (exact(541) ? 0 : 1)];
    let wrong = 0;
    for (let y = 0; y < bottom; ++y)
      for (let x = 0; x < right; ++x) {
        const i = (Math.floor(y / k) * 819 + Math.floor(x / k)) * 4;
        wrong += shot.rgb(x, y) !== ((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      }
    assert.equal(wrong, 0);
    await context.close();
  });
}
