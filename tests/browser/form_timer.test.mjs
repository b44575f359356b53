// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's timers keep their phase as the desktop timer does: switching on
// a running timer does not restart its interval; stopping and starting does.
import assert from "node:assert/strict";
import { mock, test } from "node:test";
import { FormTimers } from "../../platform/web/page/form_timer.js";

test("expiries at start + n * interval; Enabled := true on a running timer keeps them", () => {
  mock.timers.enable({ apis: ["setTimeout"] });
  try {
    let time = 0;
    const advance = (ms) => { for (let i = 0; i < ms; ++i) { ++time; mock.timers.tick(1); } };
    const fired = [];
    const timers = new FormTimers(() => fired.push(time), () => time);
    timers.sync([[100, true]]);
    advance(50);
    timers.sync([[100, true]]);  // as "Neu starten" does: no fresh interval
    advance(260);
    assert.deepEqual(fired, [100, 200, 300]);
    assert.equal(timers.running(), 1);
    timers.sync([[100, false]]);  // "Anhalten"
    assert.equal(timers.running(), 0, "the browser tests read a stop from this count");
    advance(200);
    assert.deepEqual(fired, [100, 200, 300]);
    timers.sync([[100, true]]);  // "Weiter" at 510: a fresh interval
    assert.equal(timers.running(), 1);
    advance(200);
    assert.deepEqual(fired, [100, 200, 300, 610, 710]);
    timers.sync([[40, true]]);  // a new interval restarts the clock
    advance(100);
    assert.deepEqual(fired.slice(5), [750, 790]);
    timers.stopAll();
    assert.equal(timers.running(), 0);
  } finally {
    mock.timers.reset();
  }
});
