// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The "Versuch" panel beside the window: closed down to its button at the
// start, worked by keyboard alone, clean for axe-core with the chain table
// and the curve shown, laid out beside the drawing (right or below), and
// its copy button's text on the clipboard.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Drawing, Red, countNear, eventually, mouseClick, openProgram, sharedBrowser } from "./harness.mjs";
import { axeViolations as violations } from "./axe.mjs";

const shared = sharedBrowser();
const focused = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);

async function tabTo(page, id, limit = 20) {
  for (let i = 0; i < limit && (await focused(page)) !== id; ++i) await page.keyboard.press("Tab");
  assert.equal(await focused(page), id);
}

test("the panel by keyboard alone: open, toggles, letters, Escape, F2", async () => {
  const { page, context, errors } = await openProgram(shared.browser, shared.server.origin, "brisel");
  const toggle = page.locator("#versuch-toggle");
  assert.equal(await toggle.textContent(), "Versuch");
  assert.equal(await toggle.getAttribute("aria-expanded"), "false");
  assert.equal(await page.locator("#versuch-body").isVisible(), false, "closed at the start");
  await tabTo(page, "versuch-toggle");
  await page.keyboard.press("Enter");
  assert.equal(await toggle.getAttribute("aria-expanded"), "true");
  await page.keyboard.press("Tab");
  assert.equal(await focused(page), "versuch-intensity");
  await page.keyboard.press("Space");
  assert.equal(await page.locator("#versuch-intensity").isChecked(), true);
  await page.keyboard.press("s");  // the screen's letter, in the panel
  assert.equal(await page.locator("#versuch-screen").isChecked(), true);
  assert.equal(await page.locator(".versuch-plot").isVisible(), true, "the curve shows with the screen");
  await page.keyboard.press("Tab");
  assert.equal(await focused(page), "versuch-screen");
  await page.keyboard.press("Space");
  assert.equal(await page.locator("#versuch-screen").isChecked(), false);
  await page.keyboard.press("Escape");
  assert.equal(await page.locator("#versuch-body").isVisible(), false);
  assert.equal(await focused(page), "versuch-toggle");

  await page.locator(Drawing).focus();
  await page.keyboard.press("i");  // the drawing's own key
  assert.equal(await page.locator("#versuch-intensity").isChecked(), false);
  await page.keyboard.press("F2");
  assert.equal(await page.locator("#versuch-body").isVisible(), true);
  assert.equal(await focused(page), "versuch-intensity");
  assert.deepEqual(errors, []);
  await context.close();
});

for (const program of ["brisel", "quarnet"]) {
  test(`${program}: axe finds nothing with the panel open, its table and its curve shown`, async () => {
    const { page, context } = await openProgram(shared.browser, shared.server.origin, program);
    await mouseClick(page, 150, 250);
    await mouseClick(page, 500, 120, "right");
    await page.locator("#versuch-toggle").click();
    await page.locator("#versuch-screen").check();
    const rows = program === "brisel" ? 15 : 225;
    assert.equal(await page.locator("#versuch-chain tbody tr").count(), rows);
    assert.match(await page.locator("#versuch-chain caption").textContent(), /^Zeigerkette von Zielpunkt \d+$/);
    assert.match(await page.locator("#versuch-chain-summary").textContent(),
                 new RegExp(`^Zielpunkt \\d+: ${rows} Zeiger, Anteil der Resultierenden \\d,\\d{4} `));
    assert.deepEqual(await violations(page), []);
    const { nodes } = await (await context.newCDPSession(page)).send("Accessibility.getFullAXTree");
    const table = nodes.find((n) => n.role?.value === "table" && n.name?.value?.startsWith("Zeigerkette"));
    assert.ok(table, "the chain is a table in the tree");
    for (const name of ["Intensität (I)", "Schirm (S)", "Tabelle kopieren (T)"])
      assert.ok(nodes.some((n) => n.name?.value === name), name);
    await context.close();
  });
}

// The arrangement's fields by keyboard alone: each reached by Tab with its
// German label, a value typed and left with Tab changes the scene (and the
// address), "Standard" and a prepared experiment by Enter; axe-core clean.
test("the arrangement by keyboard alone: fields, Standard, a prepared experiment", async () => {
  const { page, context, errors } = await openProgram(shared.browser, shared.server.origin, "brisel");
  await mouseClick(page, 150, 250);
  await mouseClick(page, 500, 120, "right");
  await page.locator("#versuch-toggle").focus();
  await page.keyboard.press("Enter");
  for (const [id, label] of [["elements", "Elemente"], ["spacing", "Abstand in Pixel"],
                             ["wavelength", "Wellenlänge in Pixel"], ["prepared", "Vorbereiteter Versuch"]])
    assert.equal(await page.locator(`label[for=versuch-${id}]`).textContent(), label);
  await tabTo(page, "versuch-elements", 30);
  await page.keyboard.press("Control+A");
  await page.keyboard.type("2");
  await tabTo(page, "versuch-spacing");
  await page.keyboard.press("Control+A");
  await page.keyboard.type("20");
  await tabTo(page, "versuch-wavelength");
  await page.keyboard.press("Control+A");
  await page.keyboard.type("4.5");
  await page.keyboard.press("Tab");
  const hash = () => page.evaluate(() => location.hash);
  assert.ok(await eventually(async () => (await hash()).startsWith("#brisel:v2:N2:D20:L4,5:Q150,250")),
            `the address carries the arrangement: ${await hash()}`);
  assert.equal(await page.locator("#versuch-chain tbody tr").count(), 2, "the table lists two pointers");
  assert.deepEqual(await violations(page), []);
  await tabTo(page, "versuch-standard");
  await page.keyboard.press("Enter");
  assert.ok(await eventually(async () => (await hash()).startsWith("#brisel:v1:Q150,250")),
            `Standard returns to the program's own: ${await hash()}`);
  await tabTo(page, "versuch-prepared");
  await page.keyboard.press("ArrowDown");
  assert.ok(await eventually(async () => (await hash()) ===
                             "#brisel:v2:N2:D20:L4,5:Q100,178:Z450,178:Z450,104:Z450,252"),
            `the double slit: ${await hash()}`);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the open panel lies beside the drawing: right when wide, below when narrow; nothing sticks out of it", async () => {
  for (const [viewport, side] of [[{ width: 1400, height: 800 }, "right"], [{ width: 900, height: 900 }, "below"]]) {
    const { page, context } = await openProgram(shared.browser, shared.server.origin, "quarnet", { viewport });
    const closed = await page.locator("#versuch-toggle").boundingBox();
    const drawing = await page.locator(Drawing).boundingBox();
    const lastItem = await page.locator(".menubar > *").last().boundingBox();
    assert.ok(closed.y + closed.height <= drawing.y + 0.5 && closed.x >= lastItem.x + lastItem.width,
              `the closed button above the drawing, past the menu items: ${JSON.stringify([closed, drawing, lastItem])}`);
    await page.locator("#versuch-toggle").click();
    const aside = await page.locator("aside.versuch").boundingBox();
    const after = await page.locator(Drawing).boundingBox();
    if (side === "right") assert.ok(aside.x >= after.x + after.width - 0.5, JSON.stringify([aside, after]));
    else assert.ok(aside.y >= after.y + after.height - 0.5, JSON.stringify([aside, after]));
    // The choice of prepared experiments, with its long names, too.
    const past = await page.evaluate(() => {
      const panel = document.querySelector(".versuch"), right = panel.getBoundingClientRect().right;
      return [panel.scrollWidth - panel.clientWidth,
              ...[...panel.querySelectorAll("input, select, button")]
                .map((control) => Math.round(control.getBoundingClientRect().right - right))
                .filter((beyond) => beyond > 0)];
    });
    assert.deepEqual(past, [0], `${side}: controls past the panel's right edge`);
    await context.close();
  }
});

test("the copy button puts the chain on the clipboard, tab-separated", async () => {
  const { page, context } = await openProgram(shared.browser, shared.server.origin, "brisel");
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: shared.server.origin });
  await mouseClick(page, 150, 250);
  await mouseClick(page, 500, 120, "right");
  await page.locator("#versuch-toggle").click();
  await page.locator("#versuch-copy-chain").click();
  const text = await page.evaluate(() => navigator.clipboard.readText());
  const lines = text.trimEnd().split("\n");
  assert.equal(lines[0], "Element\tWeg (Wellenlängen)\tPhase (Grad)");
  assert.equal(lines.length, 17);
  for (const [i, line] of lines.slice(1, 16).entries())
    assert.match(line, new RegExp(`^${i + 1}\\t\\d+,\\d{3}\\t\\d{1,3}$`));
  assert.match(lines[16], /^Anteil\t\d,\d{4}$/);
  await context.close();
});

// The map on the page: where the drawing is white its shade shows, the
// drawing's own marks stay on top, and with the map off again the white is
// back; its times to the coarse and the full picture are on the body.
test("the map shows through the white of the drawing and goes again", async () => {
  const { page, context, errors } = await openProgram(shared.browser, shared.server.origin, "brisel");
  await mouseClick(page, 150, 250);  // the source
  const white = 0xffffff;
  assert.equal(await countNear(page, 40, 40, 3, white), 49, "white before");
  await page.locator(Drawing).focus();
  await page.keyboard.press("i");
  await page.waitForFunction(() => document.body.dataset.mapLevel2Ms !== undefined);
  const times = await page.evaluate(() => [Number(document.body.dataset.mapLevel1Ms), Number(document.body.dataset.mapLevel2Ms)]);
  assert.ok(times[0] > 0 && times[0] <= times[1], `${times}`);
  await eventually(async () => (await countNear(page, 40, 40, 3, white)) === 0);
  assert.equal(await countNear(page, 40, 40, 3, white), 0, "the shade where the drawing is white");
  assert.ok((await countNear(page, 150, 250, 12, Red)) > 0, "the source on top");
  await page.keyboard.press("i");
  assert.ok(await eventually(async () => (await countNear(page, 40, 40, 3, white)) === 49), "white again");
  assert.deepEqual(errors, []);
  await context.close();
});
