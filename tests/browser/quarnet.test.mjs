// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Quarnet's page in chromium: texts, menus, the mirrored target, mouse
// editing and the panel.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  Black, Green, Red, countNear, eventually, mouseClick, onlyLocal, openProgram, nextTick, pagePoint, sharedBrowser,
} from "./harness.mjs";
import { saveScreenshot } from "./screenshots.mjs";

let session;
const shared = sharedBrowser(async ({ browser, server }) => {
  session = await openProgram(browser, server.origin, "quarnet");
});

test("the window's texts and menus; the lattice", async () => {
  const { page } = session;
  assert.equal(await page.title(), "Quarnet");
  assert.deepEqual(await page.locator(".menubar button").allTextContents(), ["Neu starten", "Info"]);
  assert.ok(await eventually(async () => (await countNear(page, 770, 270, 45, Black)) > 400));
});

test("a source and its mirrored target; adding, dragging, deleting", async () => {
  const { page } = session;
  await mouseClick(page, 120, 250);
  assert.ok(await eventually(async () => (await countNear(page, 120, 250, 3, Red)) >= 5), "source");
  // The mirror image of the source in the grating's axis, row 541 / 2 = 270.
  assert.ok(await eventually(async () => (await countNear(page, 120, 290, 3, Green)) >= 5), "mirror");

  await mouseClick(page, 450, 120, "right");
  assert.ok(await eventually(async () => (await countNear(page, 450, 120, 3, Green)) >= 5), "target");
  const [fromX, fromY] = await pagePoint(page, 450, 120);
  const [toX, toY] = await pagePoint(page, 400, 460);
  await page.mouse.move(fromX, fromY);
  await page.mouse.down();
  await page.mouse.move(toX, toY, { steps: 6 });
  await page.mouse.up();
  assert.ok(await eventually(async () => (await countNear(page, 400, 460, 3, Green)) >= 5), "dragged");
  assert.equal(await countNear(page, 450, 120, 40, Green), 0);
  await saveScreenshot(page, "quarnet-web.png");

  await mouseClick(page, 400, 460, "right");
  assert.ok(await nextTick(page));
  assert.equal(await countNear(page, 400, 460, 40, Green), 0, "deleted");
});

test("Info shows the panel; a click on it hides it; nothing left localhost", async () => {
  const { page, requests, errors } = session;
  const panel = page.locator("[data-name=UMenInfoMemo]");
  await page.locator(".menubar button[data-name=MenInfo]").click();
  assert.equal(await panel.isVisible(), true);
  assert.ok((await panel.textContent()).includes("Quarnet"));
  await panel.click();
  assert.equal(await panel.isVisible(), false);
  assert.deepEqual(onlyLocal(requests, shared.server.origin), []);
  assert.deepEqual(errors, []);
});
