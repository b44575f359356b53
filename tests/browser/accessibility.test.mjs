// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// axe-core on the index and both program pages (WCAG 2.1 A and AA and best
// practice), and chromium's accessibility tree: the drawing's name and a
// description with the right number of targets and their shares.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Drawing, mouseClick, openProgram, sharedBrowser } from "./harness.mjs";
import { axeViolations as violations } from "./axe.mjs";

const shared = sharedBrowser();
test("axe finds nothing on the index page", async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  await page.goto(`${shared.server.origin}/index.html`);
  assert.deepEqual(await violations(page), []);
  await context.close();
});

for (const program of ["brisel", "quarnet"]) {
  test(`axe finds nothing on ${program}'s page, with and without the panel`, async () => {
    const { page, context } = await openProgram(shared.browser, shared.server.origin, program);
    assert.deepEqual(await violations(page), []);
    await page.locator(Drawing).focus();
    await page.keyboard.press("Space");
    await page.locator(".menubar button[data-name=MenInfo]").click();
    assert.deepEqual(await violations(page), []);
    assert.equal(await page.evaluate(() => document.querySelector("meta[name=viewport]").content.includes("user-scalable")), false);
    await context.close();
  });
}

// The drawing's node in chromium's accessibility tree, as a screen reader gets it.
async function drawingNode(page) {
  const client = await page.context().newCDPSession(page);
  const { nodes } = await client.send("Accessibility.getFullAXTree");
  await client.detach();
  return nodes.find((node) => node.name?.value === "Zeichenfläche mit Gitter, Quelle und Zielpunkten");
}

// Brisel's share computed here in binary64: the column of 15 elements 5
// pixels apart, 180 degrees per pixel of path, phases rounded to degrees.
function briselShare(width, height, [sx, sy], [tx, ty]) {
  const gx = width - Math.trunc(width / 20), gy = Math.trunc(height / 3);
  let x = 0, y = 0;
  for (let i = 1; i <= 15; ++i) {
    const ey = gy + 35 - 5 * (i - 1);
    const phase = Math.round((Math.hypot(gx - sx, ey - sy) + Math.hypot(tx - gx, ty - ey)) * 180);
    x += Math.cos((phase * Math.PI) / 180);
    y += Math.sin((phase * Math.PI) / 180);
  }
  return (100 * Math.hypot(x, y)) / 15;
}

test("the tree names the drawing and describes targets and shares", async () => {
  const { page, context } = await openProgram(shared.browser, shared.server.origin, "brisel");
  let node = await drawingNode(page);
  assert.ok(node, "the drawing is in the tree by its name");
  assert.equal(node.role.value, "application");
  assert.ok(node.description.value.startsWith("Keine Quelle gesetzt. Keine Zielpunkte."), node.description.value);
  assert.ok(node.description.value.includes("Umschalt+F10"), "the keys");

  await mouseClick(page, 150, 250);
  const targets = [[500, 100], [600, 180], [420, 400]];
  for (const [x, y] of targets) await mouseClick(page, x, y, "right");
  node = await drawingNode(page);
  const description = node.description.value;
  assert.ok(description.startsWith("Quelle bei x 150, y 250. 3 Zielpunkte."), description);
  const shares = [...description.matchAll(/Zielpunkt (\d+) bei x (\d+), y (\d+), Resultierende (\d+) Prozent/g)]
    .map((m) => m.slice(1).map(Number));
  assert.deepEqual(shares.map(([slot, x, y]) => [slot, x, y]), targets.map(([x, y], i) => [i + 1, x, y]));
  const [width, height] = await page.evaluate(() => {
    const canvas = document.querySelector(".stage canvas");
    return [Number(canvas.dataset.width), Number(canvas.dataset.height)];
  });
  for (const [, x, y, percent] of shares) {
    const expected = briselShare(width, height, [150, 250], [x, y]);
    assert.ok(Math.abs(percent - expected) <= 1, `${x},${y}: ${percent} against ${expected.toFixed(2)}`);
  }
  await context.close();
});
