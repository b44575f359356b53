// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// node measure_ticks.mjs [seconds] [--map] [--spacing2] [--brisel]: the cost of the
// animation on the page (not a test). Quarnet (or Brisel) with a source and ten targets in headless
// chromium: the main thread's busy time (TaskDuration) over the given seconds
// (default 10) per tick (10 a second) on four screens, beside the native tick
// from bq_bench (BQ_BENCH, else the default build's). With --map the
// intensity map is shown under the drawing (key I), measured once it is
// complete, with the times the page took to its coarse and its full picture.
// With --spacing2 the lattice's elements stand 2 px apart instead of 8 (the
// scene's address carries it, as a teacher's link would).
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, nextTick, openProgram, setTenTargets, sleep, startServer } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const Bench = process.env.BQ_BENCH ?? path.resolve(here, "../../build/default/bench/bq_bench");

// The screens of a classroom: a laptop, a projector on a high-density
// laptop, a 4K screen, and the projector again on a tablet's slower CPU.
const Screens = [
  { name: "1280 x 900, ratio 1", viewport: { width: 1280, height: 900 }, deviceScaleFactor: 1 },
  { name: "1920 x 1080, ratio 2", viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 2 },
  { name: "3840 x 2160, ratio 1", viewport: { width: 3840, height: 2160 }, deviceScaleFactor: 1 },
  { name: "1920 x 1080, ratio 2, CPU 4x slower", viewport: { width: 1920, height: 1080 },
    deviceScaleFactor: 2, throttle: 4 },
];

// Milliseconds of main-thread tasks per tick (10 ticks a second) over the
// given time, with the zoom the page chose.
async function measureTicks(browser, origin, screen, seconds, withMap, spacing2) {
  const { page, context } = await openProgram(browser, origin, program, screen);
  await setTenTargets(page);
  if (spacing2) {
    await page.evaluate(() => { location.hash = location.hash.replace("quarnet:v1", "quarnet:v2:D2"); });
    // Applied once the panel's spacing field shows it.
    await page.waitForFunction(() => document.querySelector("#versuch-spacing")?.value === "2");
  }
  await nextTick(page);
  const cdp = await context.newCDPSession(page);
  // Slowed before the map's key, so that its times are the slow CPU's too.
  if (screen.throttle) await cdp.send("Emulation.setCPUThrottlingRate", { rate: screen.throttle });
  let map = null;
  if (withMap) {
    await page.locator(".stage canvas:not(.stand-in)").focus();
    await page.keyboard.press("i");
    await page.waitForFunction(() => document.body.dataset.mapLevel2Ms !== undefined, null, { timeout: 60000 });
    map = await page.evaluate(() => [document.body.dataset.mapLevel1Ms, document.body.dataset.mapLevel2Ms]);
  }
  await cdp.send("Performance.enable");
  await sleep(1000);  // the last click's drawing and any layout settle
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics
    .find((metric) => metric.name === "TaskDuration").value;
  const before = await busy();
  const start = Date.now();
  await sleep(seconds * 1000);
  const spent = (await busy()) - before;
  const wall = (Date.now() - start) / 1000;
  const [zoom, drawnBy] = await page.evaluate(() => {
    const c = document.querySelector(".stage canvas");
    return [(Number(c.dataset.imageWidth) / Number(c.dataset.width)).toFixed(2), c.dataset.picture];
  });
  await context.close();
  return { busyPercent: (100 * spent) / wall, msPerTick: (1000 * spent) / (wall * 10), zoom, drawnBy, map };
}

// The native tick of the same run: bq_bench's tick of the program with ten targets.
function nativeTick() {
  if (!existsSync(Bench)) return `native tick: ${Bench} not built`;
  const name = program === "brisel" ? "BM_TickBrisel" : "BM_TickQuarnet";
  const out = execFileSync(Bench, [`--benchmark_filter=${name}$`, "--benchmark_repetitions=5",
                                   "--benchmark_report_aggregates_only=true", "--benchmark_format=json"]);
  const median = JSON.parse(out).benchmarks.find((b) => b.aggregate_name === "median");
  const ms = median.real_time / { ns: 1e6, us: 1e3, ms: 1 }[median.time_unit];
  return `native tick (bq_bench ${name}, median of 5): ${ms.toFixed(3)} ms`;
}

const withMap = process.argv.includes("--map");
const spacing2 = process.argv.includes("--spacing2");
const program = process.argv.includes("--brisel") ? "brisel" : "quarnet";
const seconds = Math.max(1, Number(process.argv.slice(2).find((a) => !a.startsWith("--"))) || 10);
const server = await startServer();
const browser = await launchBrowser();
console.log(`${program}, ten targets${spacing2 ? ", 15 x 15 at 2 px" : ""}${withMap ? ", the map shown" : ""}, ` +
            `main thread over ${seconds} s:`);
for (const screen of Screens) {
  const r = await measureTicks(browser, server.origin, screen, seconds, withMap, spacing2);
  const map = r.map ? `; map: coarse picture after ${r.map[0]} ms, full after ${r.map[1]} ms` : "";
  console.log(`  ${screen.name} (zoom ${r.zoom}, drawn by the ${r.drawnBy}): busy ${r.busyPercent.toFixed(1)} %, ` +
              `${r.msPerTick.toFixed(2)} ms per tick${map}`);
}
console.log(`  ${nativeTick()}`);
await browser.close();
server.close();
