// SPDX-License-Identifier: GPL-3.0-or-later
// node measure.mjs: the figures of the pages (not a test). For each page:
// the bytes of everything it loads, raw and gzipped (level 6, as web servers
// use), and the time from navigation to the first drawn grating in headless
// chromium on localhost (median of 7 fresh loads, after one warm-up).
import { readFile } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { SiteDir, launchBrowser, openProgram, startServer } from "./harness.mjs";

const server = await startServer();
const browser = await launchBrowser();
for (const program of ["brisel", "quarnet"]) {
  const times = [];
  let files = [];
  for (let run = 0; run < 8; ++run) {
    const { page, context, requests } = await openProgram(browser, server.origin, program);
    await page.waitForSelector("body[data-first-drawing]");
    const firstDrawing = Number(await page.evaluate(() => document.body.dataset.firstDrawing));
    if (run > 0) times.push(firstDrawing);
    files = requests.map((url) => new URL(url).pathname.slice(1));
    await context.close();
  }
  let raw = 0, gzip = 0;
  for (const file of files) {
    const body = await readFile(path.join(SiteDir, file));
    raw += body.length;
    gzip += gzipSync(body, { level: 6 }).length;
  }
  times.sort((a, b) => a - b);
  console.log(`${program}: ${files.length} files, ${(raw / 1024).toFixed(1)} KiB raw, ` +
              `${(gzip / 1024).toFixed(1)} KiB gzip; first grating after ` +
              `${times[3].toFixed(0)} ms (median; ${times[0].toFixed(0)}..${times.at(-1).toFixed(0)} ms)`);
}
await browser.close();
server.close();
