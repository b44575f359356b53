// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Touch on both pages, as on a whiteboard or a tablet: a tap sets the source,
// a long press adds a target and a second one deletes it, a touch drag moves
// a target; a hint shows while a long press is pending.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Drawing, Green, Red, countNear, eventually, nextTick, openProgram, pagePoint, sharedBrowser } from "./harness.mjs";

const shared = sharedBrowser();

// Touches sent as the touch screen sends them, through the DevTools protocol.
class Finger {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }
  async send(type, x, y) {
    const points = type === "touchEnd" ? [] : [{ x, y, id: 1 }];
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }
  async tap(cx, cy) {
    const [x, y] = await pagePoint(this.page, cx, cy);
    await this.send("touchStart", x, y);
    await this.send("touchEnd");
  }
  async longPress(cx, cy, checkHint) {
    const [x, y] = await pagePoint(this.page, cx, cy);
    await this.send("touchStart", x, y);
    await checkHint?.();
    // The hint leaves when the long press has fired.
    await this.page.locator(".press-hint").waitFor({ state: "detached" });
    await this.send("touchEnd");
  }
  async drag([fromX, fromY], [toX, toY], steps = 8) {
    const [x0, y0] = await pagePoint(this.page, fromX, fromY);
    const [x1, y1] = await pagePoint(this.page, toX, toY);
    await this.send("touchStart", x0, y0);
    for (let i = 1; i <= steps; ++i)
      await this.send("touchMove", x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
    await this.send("touchEnd");
  }
}

for (const program of ["brisel", "quarnet"]) {
  test(`${program}: tap, long press, touch drag`, async () => {
    const { page, context, errors } = await openProgram(shared.browser, shared.server.origin, program, { hasTouch: true });
    const finger = new Finger(page, await context.newCDPSession(page));
    const greenAt = (x, y) => countNear(page, x, y, 3, Green);

    await finger.tap(100, 420);
    assert.ok(await eventually(async () => (await countNear(page, 100, 420, 3, Red)) >= 5), "tap: source");

    await finger.longPress(500, 80, async () => {
      assert.equal(await page.locator(".press-hint").count(), 1, "hint while pending");
    });
    assert.equal(await page.locator(".press-hint").count(), 0, "hint gone");
    assert.ok(await eventually(async () => (await greenAt(500, 80)) >= 5), "long press: target");

    await finger.drag([500, 80], [650, 460]);
    assert.ok(await eventually(async () => (await greenAt(650, 460)) >= 5), "drag: moved");
    assert.equal(await countNear(page, 500, 80, 40, Green), 0, "drag: gone from the old place");

    await finger.longPress(650, 460);
    assert.ok(await nextTick(page));
    assert.equal(await countNear(page, 650, 460, 40, Green), 0, "second long press: deleted");
    assert.ok((await countNear(page, 100, 420, 3, Red)) >= 5, "the source stays");
    // A drag that starts off every target moves nothing; the browser neither
    // scrolls, zooms nor selects on the drawing.
    await finger.drag([300, 200], [300, 500]);
    assert.ok((await countNear(page, 100, 420, 3, Red)) >= 5, "the source still stays");
    assert.deepEqual(await page.locator(Drawing).evaluate((canvas) => {
      const style = getComputedStyle(canvas);
      return [style.touchAction, style.userSelect];
    }), ["none", "none"]);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
