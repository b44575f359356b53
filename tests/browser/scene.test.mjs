// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Scenes on the page: the address follows the scene without adding history
// entries and brings it back on reload; Ctrl+C copies the address, Ctrl+V
// applies a text or an address; bad input is told and changes nothing; a
// page opened from a copied link draws what the mouse route drew, tick for
// tick (the page's clock is the test's).
import assert from "node:assert/strict";
import { copyFile, mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import {
  Green, Red, SingleDir, canvasHash, countNear, eventually, mouseClick, openProgram, pagePoint,
  sharedBrowser,
} from "./harness.mjs";

const shared = sharedBrowser();
const clipboard = { permissions: ["clipboard-read", "clipboard-write"] };

const hash = (page) => page.evaluate(() => location.hash);
const readClipboard = (page) => page.evaluate(() => navigator.clipboard.readText());
const writeClipboard = (page, text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);
const shows = async (page, x, y, colour) =>
  eventually(async () => (await countNear(page, x, y, 3, colour)) >= 5);

async function drag(page, from, to) {
  const [fromX, fromY] = await pagePoint(page, ...from);
  const [toX, toY] = await pagePoint(page, ...to);
  await page.mouse.move(fromX, fromY);
  await page.mouse.down();
  await page.mouse.move(toX, toY, { steps: 6 });
  await page.mouse.up();
}

// The page from its address, on a fresh clock that only the test moves.
async function openOnTestClock(browser, address) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, ...clipboard });
  const page = await context.newPage();
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);  // from here on, time moves only by runFor
  await page.goto(address);
  await page.waitForSelector("body[data-state=running]");
  return { context, page };
}

test("the address follows every change, adds no entries and reopens the scene", async () => {
  const { browser, server } = shared;
  const { context, page } = await openProgram(browser, server.origin, "brisel");
  assert.equal(await hash(page), "", "no scene given: the address stays as it was");
  const entries = await page.evaluate(() => history.length);
  await mouseClick(page, 120, 283);
  await mouseClick(page, 450, 100, "right");
  await mouseClick(page, 500, 300, "right");
  await drag(page, [500, 300], [560, 420]);
  // The desktop opens this address (tests/e2e/scene_e2e_test.cpp).
  const expected = "#brisel:v1:Q120,283:Z450,100:Z560,420";
  assert.ok(await eventually(async () => (await hash(page)) === expected), await hash(page));
  assert.equal(await page.evaluate(() => history.length), entries, "the entry was replaced");

  await page.reload();
  await page.waitForSelector("body[data-state=running]");
  assert.ok(await shows(page, 120, 283, Red), "source after reload");
  assert.ok(await shows(page, 450, 100, Green) && await shows(page, 560, 420, Green), "targets");
  assert.equal(await hash(page), expected);
  await context.close();
});

test("Ctrl+C copies the address; Ctrl+V applies a desktop text; bad text is told", async () => {
  const { browser, server } = shared;
  const { context, page } = await openProgram(browser, server.origin, "quarnet", clipboard);
  await mouseClick(page, 250, 300);  // the mirror target at (250, 240)
  await page.keyboard.press("Control+C");
  assert.equal(await readClipboard(page), `${server.origin}/quarnet.html#quarnet:v1:Q250,300:Z250,240`);

  // As the desktop's Ctrl+C writes it (tests/e2e/scene_e2e_test.cpp).
  await writeClipboard(page, "quarnet:v1:Q250,300:Z380,220:Z500,400");
  await page.keyboard.press("Control+V");
  assert.ok(await shows(page, 380, 220, Green) && await shows(page, 500, 400, Green), "pasted");
  assert.ok(await eventually(async () => (await countNear(page, 250, 240, 3, Green)) === 0));
  assert.equal(await hash(page), "#quarnet:v1:Q250,300:Z380,220:Z500,400");

  for (const [text, message] of [
    ["brisel:v1:Q1,2", "Das ist eine Szene für Brisel, nicht für Quarnet."],
    ["quarnet:v1:Z1,2".repeat(100000), "Keine Szene: der Text ist länger als 2048 Zeichen."],
    ["quarnet:v1:Q1,2:<img src=x onerror=alert(1)>", "Keine Szene: der Text enthält ein unerlaubtes Zeichen."],
  ]) {
    await writeClipboard(page, text);
    await page.keyboard.press("Control+V");
    const box = page.locator("dialog.messagebox");
    await box.waitFor({ state: "visible" });
    assert.equal(await box.locator("p").textContent(), message);
    assert.equal(await box.locator("img").count(), 0);
    await box.locator("button").click();
    assert.equal(await hash(page), "#quarnet:v1:Q250,300:Z380,220:Z500,400", "scene unchanged");
  }
  await context.close();
});

test("a bad address opens the empty scene with a message", async () => {
  const { browser, server } = shared;
  const { context, page } = await openProgram(browser, server.origin, "brisel");
  await page.goto(`${server.origin}/brisel.html#brisel:v9:Q1,2`);
  await page.waitForSelector("body[data-state=running]");
  const box = page.locator("dialog.messagebox");
  await box.waitFor({ state: "visible" });
  assert.equal(await box.locator("p").textContent(),
               "Die Szene hat Version 9; Brisel kennt die Versionen 1 bis 2.");
  await box.locator("button").click();
  assert.equal(await page.evaluate(() => document.body.dataset.state), "running");
  assert.equal(await countNear(page, 1, 2, 10, Red), 0);
  await context.close();
});

// Edited by mouse while the clock stands, copied, opened in a fresh page:
// after the same ticks, both canvases are the same picture.
test("a copied link draws what the mouse route drew, tick for tick", async () => {
  const { browser, server } = shared;
  const edited = await openOnTestClock(browser, `${server.origin}/brisel.html`);
  const { page } = edited;
  await mouseClick(page, 300, 420);
  await mouseClick(page, 400, 300, "right");
  await mouseClick(page, 520, 330, "right");
  await drag(page, [520, 330], [600, 260]);
  await mouseClick(page, 400, 300, "right");  // deletes the first target
  await page.keyboard.press("Control+C");
  const address = await readClipboard(page);
  assert.equal(address, `${server.origin}/brisel.html#brisel:v1:Q300,420:Z600,260`);

  const fresh = await openOnTestClock(browser, address);
  await edited.page.clock.runFor(3750);
  await fresh.page.clock.runFor(3750);
  assert.ok(await shows(fresh.page, 600, 260, Green));
  assert.equal(await canvasHash(fresh.page), await canvasHash(edited.page));
  await edited.context.close();
  await fresh.context.close();
});

// Links handed out once: they open the same scene in every later version.
test("links handed out open as they were made", async () => {
  const { browser, server } = shared;
  const links = [
    ["brisel.html#brisel:v1:Q120,283:Z450,100:Z560,420", "brisel:v1:Q120,283:Z450,100:Z560,420"],
    ["brisel.html#Brisel%3Av1%3Aq60,180%3Az700,180", "brisel:v1:Q60,180:Z700,180"],
    ["quarnet.html#quarnet:v1:Q300,400", "quarnet:v1:Q300,400"],
    ["quarnet.html#quarnet:v1:Q250,300:Z380,220:Z500,270", "quarnet:v1:Q250,300:Z380,220:Z500,270"],
  ];
  for (const [link, scene] of links) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
    const page = await context.newPage();
    await page.goto(`${server.origin}/${link}`);
    await page.waitForSelector("body[data-state=running]");
    assert.ok(await eventually(async () => (await hash(page)) === `#${scene}`), link);
    const [, x, y] = scene.match(/Q(-?\d+),(-?\d+)/);
    assert.ok(await shows(page, Number(x), Number(y), Red), link);
    await context.close();
  }
});

// The single file alone, opened from a folder: the address carries the scene
// there too, follows edits, brings the scene back on reload and takes pastes.
test("the single file from file:// keeps its scene in the address", async () => {
  const folder = await mkdtemp(path.join(os.tmpdir(), "bq-scene-"));
  const file = path.join(folder, "brisel.html");
  await copyFile(path.join(SingleDir, "brisel.html"), file);
  const context = await shared.browser.newContext({ viewport: { width: 1000, height: 700 } });
  const page = await context.newPage();
  await page.goto(`${pathToFileURL(file).href}#brisel:v1:Q120,283:Z450,100`);
  await page.waitForSelector("body[data-state=running]");
  assert.ok(await shows(page, 120, 283, Red) && await shows(page, 450, 100, Green), "opened");
  await mouseClick(page, 300, 400, "right");
  const edited = "#brisel:v1:Q120,283:Z450,100:Z300,400";
  assert.ok(await eventually(async () => (await hash(page)) === edited), await hash(page));
  await page.reload();
  await page.waitForSelector("body[data-state=running]");
  assert.ok(await shows(page, 300, 400, Green), "after reload");
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "brisel:v1:Q200,200");
    document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data }));
  });
  assert.equal(await hash(page), "#brisel:v1:Q200,200");
  assert.ok(await shows(page, 200, 200, Red), "pasted");
  await context.close();
  await rm(folder, { recursive: true, force: true });
});
