// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// node measure.mjs [runs]: the figures of the single files (not a test).
// For each page: its bytes raw and gzipped (level 6, as web servers use);
// then in each engine the time from opening the file (file://) to the first
// drawn grating, as the page records it: median, least and most of the
// runs (default 7), after one warm-up load; and, for comparison, how long
// the engine takes to show an empty page opened the same way, and the
// first grating where the page unpacks its module itself (as in engines
// without DecompressionStream, which is deleted before the page's script). Then the
// first grating in chromium on a projector's and a 4K screen, where the
// picture is zoomed.
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { Engines, launchEngine, Viewport } from "./engines.mjs";
import { SingleDir } from "./harness.mjs";
import { waitForFirstDrawing } from "./page_checks.mjs";

const runs = Number(process.argv[2] ?? 7);
const programs = ["brisel", "quarnet"];

for (const program of programs) {
  const body = await readFile(path.join(SingleDir, `${program}.html`));
  console.log(`${program}.html: ${(body.length / 1024).toFixed(1)} KiB raw, ` +
              `${(gzipSync(body, { level: 6 }).length / 1024).toFixed(1)} KiB gzip`);
}

const folder = await mkdtemp(path.join(os.tmpdir(), "bq-measure-"));
const empty = path.join(folder, "empty.html");
await writeFile(empty, "<!doctype html><title>-</title><script type=module>" +
  "document.body.dataset.state = 'running'; document.body.dataset.firstDrawing = performance.now();</script>");
const pages = [["empty page", empty], ...programs.map((p) => [p, path.join(SingleDir, `${p}.html`)])];
for (const program of programs) {
  const file = path.join(folder, `${program}-own-gunzip.html`);
  const page = await readFile(path.join(SingleDir, `${program}.html`), "utf8");
  await writeFile(file, page.replace('<script type="module">',
    '<script>delete globalThis.DecompressionStream;</script><script type="module">'));
  pages.push([`${program} (own gunzip)`, file]);
}

// Milliseconds to the first drawing of each load after a warm-up, sorted.
async function firstDrawings(engine, file) {
  const times = [];
  for (let run = 0; run <= runs; ++run) {
    const tab = await engine.open(pathToFileURL(file).href);
    const firstDrawing = await waitForFirstDrawing(tab);
    if (run > 0) times.push(firstDrawing);
    await tab.close();
  }
  return times.sort((a, b) => a - b);
}
const summary = (times) => `${times[times.length >> 1].toFixed(0)} ms ` +
  `(median of ${runs}; ${times[0].toFixed(0)}..${times.at(-1).toFixed(0)} ms)`;

for (const name of Engines) {
  const engine = await launchEngine(name);
  for (const [page, file] of pages) {
    const times = await firstDrawings(engine, file);
    console.log(`${name} ${page}: ${page === "empty page" ? "shown" : "first grating"} after ${summary(times)}`);
  }
  await engine.close();
}

const chromium = await launchEngine("chromium");
for (const [width, height] of [[1920, 1080], [3840, 2160]]) {
  Object.assign(Viewport, { width, height });
  for (const program of programs) {
    const times = await firstDrawings(chromium, path.join(SingleDir, `${program}.html`));
    console.log(`chromium ${width} x ${height} ${program}: first grating after ${summary(times)}`);
  }
}
await chromium.close();
await rm(folder, { recursive: true });
