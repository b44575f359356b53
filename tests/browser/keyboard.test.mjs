// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both pages worked by keyboard alone in chromium: Tab to the drawing, keys
// for source, targets, carrying, deleting, the pause, the panel and the box;
// the canvas pixels checked as the mouse tests check them, and the keyboard
// cursor shown over the picture, never in it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Drawing, Green, Red, canvasHash, countNear, eventually, nextTick, openProgram, sharedBrowser, timersStopped } from "./harness.mjs";

const shared = sharedBrowser();

const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element?.dataset.name ?? element?.tagName.toLowerCase();
});

// Tab from the start of the page until the element has the focus.
async function tabTo(page, name) {
  for (let i = 0; i < 12; ++i) {
    await page.keyboard.press("Tab");
    if ((await focused(page)) === name) return;
  }
  assert.fail(`Tab never reached ${name}`);
}

async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

// The form's keyboard cursor, as the page last heard of it.
const cursorBox = (page) => page.locator(".key-cursor").boundingBox();
const canvasSize = (page) => page.evaluate(() => {
  const canvas = document.querySelector(".stage canvas");
  return [Number(canvas.dataset.width), Number(canvas.dataset.height)];
});

async function keyboardSession(program, targetsBefore) {
  const { page, errors } = await openProgram(shared.browser, shared.server.origin, program);
  await tabTo(page, "canvas");
  assert.ok(await page.locator(".key-cursor").isVisible(), "Tab shows the keyboard cursor");
  const [width, height] = await canvasSize(page);
  const source = [Math.floor(width / 2) - 200, Math.floor(height / 2) + 80];
  await press(page, "Shift+ArrowLeft", 20);
  await press(page, "Shift+ArrowDown", 8);
  await press(page, "Space");
  assert.ok(await eventually(async () => (await countNear(page, ...source, 3, Red)) >= 5), "source");
  assert.equal(await page.locator("#announcements").textContent(), "Quelle gesetzt" +
               (program === "quarnet" ? ", Zielpunkt 1 gespiegelt" : ""));

  const targets = [[source[0] + 60, source[1]], [source[0] + 60, source[1] + 50],
                   [source[0] + 70, source[1] + 50]];
  await press(page, "Shift+ArrowRight", 6);
  await press(page, "Shift+F10");
  await press(page, "Shift+ArrowDown", 5);
  await press(page, "ContextMenu");
  await press(page, "Shift+ArrowRight");
  await press(page, "Shift+F10");
  for (const [x, y] of targets)
    assert.ok(await eventually(async () => (await countNear(page, x, y, 3, Green)) >= 5), `target ${x},${y}`);
  assert.equal(await page.locator("#announcements").textContent(), `Zielpunkt ${targetsBefore + 3} gesetzt`);

  // The cursor ring lies over the picture around the cursor's pixel; the
  // canvas holds no pixel of its colour.
  const ring = await cursorBox(page);
  const stage = await page.locator(Drawing).boundingBox();
  const scale = await page.evaluate(() => Number(document.querySelector(".stage canvas").dataset.cssPerPixel));
  assert.ok(Math.abs(ring.x + ring.width / 2 - (stage.x + (targets[2][0] + 0.5) * scale)) <= 1.5, "ring centred");
  assert.equal(await countNear(page, ...targets[2], 10, 0x003ca0), 0, "never drawn into the canvas");

  // Carry the first new target ten pixels up, then delete it.
  const slot = targetsBefore + 1;
  await press(page, String(slot));
  await press(page, "Space");
  assert.ok(await page.locator(".key-cursor.carrying").isVisible());
  await press(page, "Shift+ArrowUp");
  await press(page, "Enter");
  const carried = [targets[0][0], targets[0][1] - 10];
  assert.ok(await eventually(async () => (await countNear(page, ...carried, 3, Green)) >= 5), "carried");
  assert.equal(await page.locator("#announcements").textContent(), `Zielpunkt ${slot} abgesetzt`);
  await press(page, "Shift+F10");
  assert.ok(await nextTick(page));
  assert.equal(await countNear(page, ...carried, 3, Green), 0, "deleted");
  assert.equal(await page.locator("#announcements").textContent(), `Zielpunkt ${slot} gelöscht`);

  // Pause and resume.
  await press(page, "p");
  assert.ok(await timersStopped(page), "no timer runs while paused");
  const stopped = await canvasHash(page);
  assert.equal(await page.locator("#announcements").textContent(), "angehalten");
  await press(page, "Pause");
  assert.ok(await eventually(async () => (await canvasHash(page)) !== stopped), "ticking again");
  assert.ok(await eventually(async () => (await countNear(page, ...source, 3, Red)) >= 5));

  // "Info" from the menu bar by keyboard; the panel takes the focus and
  // Return hides it, the focus back on the drawing.
  await tabTo(page, "MenInfo");
  await press(page, "Enter");
  const panel = page.locator("[data-name=UMenInfoMemo]");
  assert.ok(await panel.isVisible());
  assert.equal(await focused(page), "UMenInfoMemo");
  await press(page, "Enter");
  assert.equal(await panel.isVisible(), false);
  assert.equal(await focused(page), "canvas");
  return { page, errors };
}

test("Brisel by keyboard alone, and the eleventh target's box closed by Return", async () => {
  const { page, errors } = await keyboardSession("brisel", 0);
  for (let i = 0; i < 8; ++i) {
    await press(page, "Shift+ArrowUp", 3);
    await press(page, "Shift+F10");
  }
  const box = page.locator("dialog.messagebox");
  assert.equal(await box.isVisible(), false, "ten targets fit");
  await press(page, "Shift+ArrowRight", 4);
  await press(page, "Shift+F10");
  await box.waitFor({ state: "visible" });
  assert.equal(await box.locator("p").textContent(), "nicht mehr als 10 Zielpunkte!");
  // A dialog to screen readers, named by its title, described by its text.
  assert.equal(await page.getByRole("dialog", { name: "brisel" }).getAttribute("aria-describedby"),
               "messagebox-text");
  assert.equal(await focused(page), "button");
  await press(page, "Enter");
  assert.equal(await box.isVisible(), false);
  assert.equal(await focused(page), "canvas", "the focus is back on the drawing");
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("Quarnet by keyboard alone", async () => {
  const { page, errors } = await keyboardSession("quarnet", 1);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("the menu bar by keys: arrows along it, into Anhalten's drop-down, Escape out", async () => {
  const { page } = await openProgram(shared.browser, shared.server.origin, "brisel");
  await tabTo(page, "MenNeu");
  await press(page, "ArrowRight");
  assert.equal(await focused(page), "MenHalt");
  await press(page, "ArrowDown");
  assert.equal(await focused(page), "UMenEnde");
  assert.ok(await timersStopped(page), "opening the drop-down stopped the timer");
  await press(page, "Escape");
  assert.equal(await focused(page), "MenHalt");
  assert.equal(await page.locator("[data-name=UMenEnde]").isVisible(), false);
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.equal(outline, "solid", "a visible focus ring");
  await page.context().close();
});

test("F10 opens the menu bar from the drawing, as on the desktop", async () => {
  const { page, errors } = await openProgram(shared.browser, shared.server.origin, "brisel");
  await tabTo(page, "canvas");
  await press(page, "F10");
  assert.equal(await focused(page), "MenNeu");
  await press(page, "ArrowRight");
  assert.equal(await focused(page), "MenHalt");
  assert.deepEqual(errors, []);
  await page.context().close();
});
