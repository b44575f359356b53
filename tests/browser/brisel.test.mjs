// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Brisel's page in chromium: texts, menus, mouse editing, the stop and resume
// of the animation, the panel and the box for the eleventh target.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import {
  Drawing,
  Black, Green, Red, canvasHash, countNear, eventually, madeByThePage, mouseClick, onlyLocal, nextTick, openProgram, pagePoint, SiteDir, sharedBrowser, timersStopped,
} from "./harness.mjs";
import { saveScreenshot } from "./screenshots.mjs";

let session;
const shared = sharedBrowser(async ({ browser, server }) => {
  session = await openProgram(browser, server.origin, "brisel");
});

const menu = (name) => session.page.locator(`.menubar button[data-name=${name}]`);

test("the window's texts and menus", async () => {
  const { page } = session;
  assert.equal(await page.title(), "Brisel");
  assert.deepEqual(await page.locator(".menubar > button, .menubar > .menu > button").allTextContents(),
                   ["Neu starten", "Anhalten", "Weiter", "Info"]);
  assert.equal(await page.locator("[data-name=UMenEnde]").isVisible(), false);
  assert.equal(await page.locator("[data-name=TextLambda]").textContent(), "Wellenlänge");
  assert.equal(await page.locator("[data-name=TextLambda]").isVisible(), false);
  // The grating: the column of circles on the right, drawn by the first ticks.
  assert.ok(await eventually(async () => (await countNear(session.page, 779, 180, 40, Black)) > 100));
});

test("setting the source, adding, dragging and deleting a target", async () => {
  const { page } = session;
  await mouseClick(page, 120, 283);
  assert.ok(await eventually(async () => (await countNear(page, 120, 283, 3, Red)) >= 5), "source");
  await mouseClick(page, 450, 100, "right");
  assert.ok(await eventually(async () => (await countNear(page, 450, 100, 3, Green)) >= 5), "target");
  assert.equal(await page.locator(Drawing).evaluate((canvas) => !canvas.dispatchEvent(
    new MouseEvent("contextmenu", { bubbles: true, cancelable: true }))), true, "no context menu");

  const [fromX, fromY] = await pagePoint(page, 450, 100);
  const [toX, toY] = await pagePoint(page, 560, 420);
  await page.mouse.move(fromX, fromY);
  await page.mouse.down();
  await page.mouse.move(toX, toY, { steps: 8 });
  await page.mouse.up();
  assert.ok(await eventually(async () => (await countNear(page, 560, 420, 3, Green)) >= 5), "dragged");
  assert.equal(await countNear(page, 450, 100, 30, Green), 0, "nothing left at the old place");

  await mouseClick(page, 560, 420, "right");
  assert.ok(await nextTick(page));
  assert.equal(await countNear(page, 560, 420, 30, Green), 0, "deleted");
  assert.ok((await countNear(page, 120, 283, 3, Red)) >= 5, "the source stays");
});

test("a drag keeps the pointer beyond the drawing's edge, to the release", async () => {
  const { page } = session;
  await mouseClick(page, 700, 480, "right");
  assert.ok(await eventually(async () => (await countNear(page, 700, 480, 3, Green)) >= 5));
  const [x, y] = await pagePoint(page, 700, 480);
  const box = await page.locator(Drawing).boundingBox();
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width + 60, y - 100, { steps: 5 });
  await page.mouse.up();  // outside: the target now lies beyond the drawing
  const [backX, backY] = await pagePoint(page, 300, 450);
  await page.mouse.move(backX, backY, { steps: 5 });  // no button: nothing follows
  assert.ok(await nextTick(page));
  assert.equal(await countNear(page, 300, 450, 20, Green), 0);
  assert.equal(await countNear(page, 700, 480, 20, Green), 0);
  await menu("MenNeu").click();  // a fresh scene for the next steps
  await mouseClick(page, 120, 283);
});

test("Anhalten stops the drawing, Weiter resumes it", async () => {
  const { page } = session;
  await menu("MenHalt").click();
  assert.equal(await page.locator("[data-name=UMenEnde]").isVisible(), true);
  await page.mouse.click(950, 650);  // closes the drop-down, reaches nothing else
  assert.equal(await page.locator("[data-name=UMenEnde]").isVisible(), false);
  assert.ok(await timersStopped(page), "no timer runs while stopped");
  const stopped = await canvasHash(page);
  await menu("MenWeiter").click();
  assert.ok(await eventually(async () => (await canvasHash(page)) !== stopped), "ticking again");
  assert.ok(await eventually(async () => (await countNear(page, 120, 283, 3, Red)) >= 5));
});

test("Info shows the panel; a click on it hides it", async () => {
  const { page } = session;
  const panel = page.locator("[data-name=UMenInfoMemo]");
  await menu("MenInfo").click();
  assert.equal(await panel.isVisible(), true);
  const text = await panel.textContent();
  assert.ok(text.startsWith("Das Programm Brisel erlaubt es\n"), text);
  assert.ok(text.includes("   zu löschen (rechte Maustaste)"));
  const box = await panel.boundingBox();
  assert.deepEqual([box.x, box.width, box.height].map(Math.round), [142, 498, 277]);
  await panel.click();
  assert.equal(await panel.isVisible(), false);
});

test("the eleventh target: the box, while the drawing goes on", async () => {
  const { page } = session;
  for (let i = 0; i < 10; ++i) await mouseClick(page, 300 + 40 * (i % 3), 40 + 45 * i, "right");
  const box = page.locator("dialog.messagebox");
  assert.equal(await box.isVisible(), false, "ten targets fit");
  await saveScreenshot(page, "brisel-web.png");
  await mouseClick(page, 420, 500, "right");
  await box.waitFor({ state: "visible" });
  assert.equal(await box.locator("p").textContent(), "nicht mehr als 10 Zielpunkte!");
  // Titled with the application title, from the program's file name as on the desktop.
  assert.equal(await box.locator(".title").textContent(), "brisel");
  const shown = await canvasHash(page);
  assert.ok(await eventually(async () => (await canvasHash(page)) !== shown), "ticks go on");
  await mouseClick(page, 200, 400);  // the page takes no input but the button
  assert.ok(await nextTick(page));
  assert.ok((await countNear(page, 120, 283, 3, Red)) >= 5, "the source did not move");
  await box.locator("button").click();
  assert.equal(await box.isVisible(), false);
});

test("Aufhoeren ends the program; nothing left localhost", async () => {
  const { page, requests, errors } = session;
  await menu("MenHalt").click();
  await page.locator("[data-name=UMenEnde]").click();
  assert.equal(await page.locator(".stage").count(), 0);
  assert.ok((await page.locator("body").textContent()).includes("Brisel ist beendet."));
  assert.ok(await eventually(() => page.workers().length === 0), "the picture's worker ended too");
  assert.deepEqual(onlyLocal(requests, shared.server.origin), []);
  // The site's copy of the page asks for its manifest and service worker,
  // which caches the site: every request is for one of the site's files.
  const asked = new Set(requests.filter((url) => !madeByThePage(url)).map((url) => new URL(url).pathname));
  assert.ok(asked.has("/brisel.html") && asked.has("/service-worker.js"), [...asked].join(" "));
  assert.deepEqual([...asked].filter((file) => !existsSync(path.join(SiteDir, file))), [], "files not in the site");
  assert.deepEqual(errors, []);
});
