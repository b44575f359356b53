// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The drawing's focus frame and keyboard cursor in the three engines: none
// at load, none after a mouse click on the drawing, none when the panel
// opened and closed by mouse hands the focus back; both once the drawing is
// reached by Tab.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { Engines, launchEngine } from "./engines.mjs";
import { SingleDir } from "./harness.mjs";
import { clickCanvas, clickElement, eventually, waitForFirstDrawing } from "./page_checks.mjs";

// Where the focus is, whether the drawing shows its frame, and whether the
// keyboard cursor shows.
function focusState() {
  const canvas = document.querySelector(".stage canvas:not(.stand-in)");
  const ring = document.querySelector(".key-cursor");
  return {
    focused: document.activeElement === canvas ? "canvas" : document.activeElement?.dataset.name ?? document.activeElement?.tagName,
    frame: getComputedStyle(canvas).outlineStyle !== "none",
    cursor: Boolean(ring) && !ring.hidden && ring.getClientRects().length > 0,
  };
}

const panelShown = (tab) => tab.evaluate(() => !document.querySelector("[data-name=UMenInfoMemo]").hidden);

for (const engineName of Engines) {
  test(`${engineName}: the focus frame and the keyboard cursor only after Tab`, async () => {
    const engine = await launchEngine(engineName);
    try {
      const tab = await engine.open(pathToFileURL(path.join(SingleDir, "brisel.html")).href);
      await waitForFirstDrawing(tab);
      const state = () => tab.evaluate(focusState);
      assert.deepEqual(await state(), { focused: "BODY", frame: false, cursor: false }, "at load");

      await clickCanvas(tab, 300, 300);
      assert.ok(await eventually(async () => (await state()).focused === "canvas"), "a click focuses the drawing");
      assert.deepEqual(await state(), { focused: "canvas", frame: false, cursor: false }, "after a click");

      await clickElement(tab, ".menubar button[data-name=MenInfo]");
      assert.ok(await eventually(() => panelShown(tab)), "the panel");
      await clickElement(tab, "[data-name=UMenInfoMemo]");
      assert.ok(await eventually(async () => !(await panelShown(tab))), "a click hides the panel");
      assert.deepEqual(await state(), { focused: "canvas", frame: false, cursor: false }, "after the panel");

      // Back to the menu bar and by Tab to the drawing again.
      await tab.press("Shift+Tab");
      assert.ok(await eventually(async () => (await state()).focused === "MenInfo"), "Shift+Tab to Info");
      await tab.press("Tab");
      assert.ok(await eventually(async () => (await state()).focused === "canvas"), "Tab to the drawing");
      assert.deepEqual(await state(), { focused: "canvas", frame: true, cursor: true }, "after Tab");
      await tab.close();
    } finally {
      await engine.close();
    }
  });
}
