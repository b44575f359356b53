// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// What every engine must show of a program's page, through the tab of
// engines.mjs only (evaluate, mouse clicks and drags in page coordinates):
// the start and the grating, mouse edits, the menus, the panel and, in
// Brisel, the box for the eleventh target and the program's end.
import assert from "node:assert/strict";
import { Black, Green, Red, canvasHash, countNear, eventually as waitUntil, timersStopped } from "./harness.mjs";

// Firefox and WebKit answer more slowly than chromium: a longer default wait.
export const eventually = (check, timeoutMs = 4000) => waitUntil(check, timeoutMs);

// Waits until the program runs and a tick has drawn the grating.
export async function waitForFirstDrawing(tab, timeoutMs = 15000) {
  const drawn = await eventually(() => tab.evaluate(
    () => document.body.dataset.state === "running" && Number(document.body.dataset.firstDrawing)), timeoutMs);
  assert.ok(drawn, "the program started and drew");
  return drawn;
}

// Who draws the picture: "worker" (the page's worker, once it has started
// after the first grating; the page draws until then) or "page". With
// waitForWorker, after the hand-over or what stands after 15 s without one.
export async function drawnBy(tab, { waitForWorker = true } = {}) {
  const now = () => tab.evaluate(() => document.querySelector(".stage canvas").dataset.picture);
  if (waitForWorker) await eventually(async () => (await now()) === "worker", 15000);
  return now();
}

// The pixel counts and the hash read the <canvas> through any engine's tab:
// each tab offers evaluate() as a playwright page does.
export { canvasHash, countNear };

// The page point of a canvas pixel's centre.
async function pagePoint(tab, x, y) {
  const [left, top, scale] = await tab.evaluate(() => {
    const canvas = document.querySelector(".stage canvas");
    const box = canvas.getBoundingClientRect();
    return [box.left, box.top, Number(canvas.dataset.cssPerPixel)];
  });
  return [left + (x + 0.5) * scale, top + (y + 0.5) * scale];
}

export async function clickCanvas(tab, x, y, button = "left") {
  await tab.click(...(await pagePoint(tab, x, y)), button);
}

async function dragCanvas(tab, from, to) {
  await tab.drag(await pagePoint(tab, ...from), await pagePoint(tab, ...to));
}

// A real click at the middle of the element.
export async function clickElement(tab, selector) {
  const [x, y] = await tab.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  }, selector);
  await tab.click(x, y);
}

const isShown = (tab, selector) => tab.evaluate((selector) => {
  const element = document.querySelector(selector);
  return Boolean(element) && (element.tagName === "DIALOG" ? element.open : element.getClientRects().length > 0);
}, selector);
const textOf = (tab, selector) => tab.evaluate((selector) => document.querySelector(selector).textContent, selector);
const menuTexts = (tab) => tab.evaluate(() =>
  [...document.querySelectorAll(".menubar > button, .menubar > .menu > button")].map((b) => b.textContent));
const has = (tab, x, y, radius, colour, least = 5) =>
  eventually(async () => (await countNear(tab, x, y, radius, colour)) >= least);
const hasNone = (tab, x, y, radius, colour) =>
  eventually(async () => (await countNear(tab, x, y, radius, colour)) === 0);

export async function checkBrisel(tab) {
  await waitForFirstDrawing(tab);
  assert.equal(await tab.evaluate(() => document.title), "Brisel");
  assert.deepEqual(await menuTexts(tab), ["Neu starten", "Anhalten", "Weiter", "Info"]);
  assert.ok(await has(tab, 779, 180, 40, Black, 100), "the grating");

  await clickCanvas(tab, 120, 283);
  assert.ok(await has(tab, 120, 283, 3, Red), "the source");
  await clickCanvas(tab, 450, 100, "right");
  assert.ok(await has(tab, 450, 100, 3, Green), "a target");
  await dragCanvas(tab, [450, 100], [560, 420]);
  assert.ok(await has(tab, 560, 420, 3, Green), "dragged");
  assert.ok(await hasNone(tab, 450, 100, 30, Green), "nothing left at the old place");
  await clickCanvas(tab, 560, 420, "right");
  assert.ok(await hasNone(tab, 560, 420, 30, Green), "deleted");

  await clickElement(tab, ".menubar button[data-name=MenHalt]");
  assert.ok(await eventually(() => isShown(tab, "[data-name=UMenEnde]")), "the drop-down of Anhalten");
  await tab.click(950, 650);  // closes the drop-down, reaches nothing else
  assert.ok(await eventually(async () => !(await isShown(tab, "[data-name=UMenEnde]"))));
  assert.ok(await timersStopped(tab), "no timer runs while stopped");
  const stopped = await canvasHash(tab);
  await clickElement(tab, ".menubar button[data-name=MenWeiter]");
  assert.ok(await eventually(async () => (await canvasHash(tab)) !== stopped), "ticking again");

  await checkPanel(tab, "Das Programm Brisel erlaubt es");

  for (let i = 0; i < 10; ++i) await clickCanvas(tab, 300 + 40 * (i % 3), 40 + 45 * i, "right");
  assert.ok(await has(tab, 300, 445, 3, Green), "the tenth target");
  assert.equal(await isShown(tab, "dialog.messagebox"), false, "ten targets fit");
  await clickCanvas(tab, 420, 500, "right");
  assert.ok(await eventually(() => isShown(tab, "dialog.messagebox")), "the box");
  assert.equal(await textOf(tab, "dialog.messagebox p"), "nicht mehr als 10 Zielpunkte!");
  await clickElement(tab, "dialog.messagebox button");
  assert.ok(await eventually(async () => !(await isShown(tab, "dialog.messagebox"))), "closed with OK");

  await clickElement(tab, ".menubar button[data-name=MenNeu]");
  assert.ok(await hasNone(tab, 340, 85, 60, Green), "Neu starten: the targets are gone");

  await clickElement(tab, ".menubar button[data-name=MenHalt]");
  await clickElement(tab, "[data-name=UMenEnde]");
  assert.ok(await eventually(() => tab.evaluate(() => document.body.textContent.includes("Brisel ist beendet."))),
            "Aufhoeren ends the program");
}

// The links that the page offers (after the end: back to the index, if any).
export const linksOf = (tab) => tab.evaluate(() => [...document.links].map((a) => a.getAttribute("href")));

export async function checkQuarnet(tab) {
  await waitForFirstDrawing(tab);
  assert.equal(await tab.evaluate(() => document.title), "Quarnet");
  assert.deepEqual(await menuTexts(tab), ["Neu starten", "Info"]);
  assert.ok(await has(tab, 770, 270, 45, Black, 400), "the lattice");

  await clickCanvas(tab, 120, 250);
  assert.ok(await has(tab, 120, 250, 3, Red), "the source");
  assert.ok(await has(tab, 120, 290, 3, Green), "its mirrored target");
  await clickCanvas(tab, 450, 120, "right");
  assert.ok(await has(tab, 450, 120, 3, Green), "a target");
  await dragCanvas(tab, [450, 120], [400, 460]);
  assert.ok(await has(tab, 400, 460, 3, Green), "dragged");
  await clickCanvas(tab, 400, 460, "right");
  assert.ok(await hasNone(tab, 400, 460, 40, Green), "deleted");

  await checkPanel(tab, "Quarnet");
}

// Info shows the panel; a click on it hides it.
async function checkPanel(tab, expected) {
  const panel = "[data-name=UMenInfoMemo]";
  await clickElement(tab, ".menubar button[data-name=MenInfo]");
  assert.ok(await eventually(() => isShown(tab, panel)), "the panel");
  assert.ok((await textOf(tab, panel)).includes(expected));
  await clickElement(tab, panel);
  assert.ok(await eventually(async () => !(await isShown(tab, panel))), "the panel hidden");
}

export const ProgramChecks = { brisel: checkBrisel, quarnet: checkQuarnet };
