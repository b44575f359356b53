// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both pages in Debian's chromium (headless), driven by playwright-core, served
// from the built site folder by a small static server on 127.0.0.1.
import { after, before } from "node:test";
import { spawn } from "node:child_process";
import { readFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const SiteDir = process.env.BQ_WEB_SITE ?? path.resolve(here, "../../build/web/site");
// The single files to hand out: the site's pages, not marked as its part.
export const SingleDir = process.env.BQ_WEB_SINGLE ?? path.resolve(SiteDir, "../single");
const Types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
                ".mjs": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png" };

export async function startServer() {
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).slice(1) || "index.html";
    const file = path.join(SiteDir, path.normalize(name));
    try {
      const body = await readFile(file);
      response.writeHead(200, { "content-type": Types[path.extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// python3 -m http.server over the folder on a free port, as a school's or
// a learning platform's plain web server: [its process, its origin]. Its
// first line names the port; child.requests: each request line it logged
// ("GET /brisel.html HTTP/1.1").
export function pythonServer(root) {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", root],
                        { stdio: ["ignore", "pipe", "pipe"] });
    child.requests = [];
    child.stderr.on("data", (data) => {
      for (const [, line] of String(data).matchAll(/"([A-Z]+ [^"]*)"/g)) child.requests.push(line);
    });
    child.stdout.on("data", (data) => {
      const port = /port (\d+)/.exec(String(data))?.[1];
      if (port) resolve([child, `http://127.0.0.1:${port}`]);
    });
    child.on("exit", (code) => reject(new Error(`http.server ended (${code})`)));
  });
}

// The server and the browser that the tests of one file share: started
// before the first test (then setUp runs with them), stopped after the last.
export function sharedBrowser(setUp = async () => {}) {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launchBrowser();
    await setUp(shared);
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// The system chromium; playwright gives it a fresh profile directory of its own.
export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.BQ_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
}

// Browsers where the page must draw the picture itself (init scripts): one
// whose workers cannot show a canvas, one whose worker does not start, one
// whose worker fails on the third packet it shows (and says so on <html>).
export const WithoutWorkerCanvas = () => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; };
export const WorkerThatFails = () => {
  window.Worker = class extends EventTarget {
    constructor() { super(); queueMicrotask(() => this.dispatchEvent(new Event("error"))); }
    postMessage() {}
    terminate() {}
  };
};
export const WorkerThatFailsLater = () => {
  const post = Worker.prototype.postMessage;
  let packets = 0;
  Worker.prototype.postMessage = function (message, transfer) {
    if (!message?.packet || ++packets !== 3) return post.call(this, message, transfer);
    document.documentElement.dataset.workerFailed = "yes";
    post.call(this, { packet: new ArrayBuffer(4), bytes: 8 });  // a RangeError in the worker
  };
};

// A page of the site with every request it makes recorded.
// The default screen shows the drawing at 1x; browserLimit: one of the above.
export async function openProgram(browser, origin, program, contextOptions = {}, browserLimit = null) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, ...contextOptions });
  if (browserLimit) await context.addInitScript(browserLimit);
  const requests = [];
  context.on("request", (request) => requests.push(request.url()));
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(`${origin}/${program}.html`);
  await page.waitForSelector("body[data-state=running]");
  return { context, page, requests, errors };
}

// The drawing's <canvas>, not the stand-in that the page may still show on
// top of it for a frame or two after the worker has taken over.
export const Drawing = ".stage canvas:not(.stand-in)";

// The source (at 60, 300: Quarnet mirrors it into a target) and nine
// targets spread over the drawing, as the CPU figures set them.
export async function setTenTargets(page) {
  await mouseClick(page, 60, 300);
  for (let i = 0; i < 9; ++i)
    await mouseClick(page, 200 + 120 * (i % 5), 150 + 250 * Math.floor(i / 5), "right");
}

// The canvas pixel's centre in page coordinates.
export async function pagePoint(page, x, y) {
  const box = await page.locator(Drawing).boundingBox();
  const scale = await page.evaluate(() => Number(document.querySelector(".stage canvas").dataset.cssPerPixel));
  return [box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale];
}

export async function mouseClick(page, x, y, button = "left") {
  const [px, py] = await pagePoint(page, x, y);
  await page.mouse.move(px, py);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
}

// Pixels of one colour (0xRRGGBB) in the canvas within a square of the radius.
// The <canvas> holds the shown pixels: these read canvas pixels at 1x only.
// The page reads them through the stage (readShown): a worker may draw them.
export function countNear(page, x, y, radius, colour) {
  return page.evaluate(async ([x, y, radius, colour]) => {
    const canvas = document.querySelector(".stage canvas");
    const left = Math.max(0, x - radius), top = Math.max(0, y - radius);
    const data = await canvas.readShown(left, top, 2 * radius + 1, 2 * radius + 1);
    let count = 0;
    for (let i = 0; i < data.length; i += 4)
      count += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) === colour ? 1 : 0;
    return count;
  }, [x, y, radius, colour]);
}

// A hash of the whole canvas image, to tell whether the drawing goes on.
export function canvasHash(page) {
  return page.evaluate(async () => {
    const canvas = document.querySelector(".stage canvas");
    const { imageWidth, imageHeight } = canvas.dataset;
    const data = await canvas.readShown(0, 0, Number(imageWidth), Number(imageHeight));
    let hash = 2166136261;
    for (let i = 0; i < data.length; i += 4) hash = Math.imul(hash ^ data[i] ^ (data[i + 1] << 8) ^ (data[i + 2] << 16), 16777619);
    return hash >>> 0;
  });
}

// The whole <canvas> image: { width, height, base64 } of its RGBA bytes.
export function shownImage(page) {
  return page.evaluate(async () => {
    const canvas = document.querySelector(".stage canvas");
    const [width, height] = [Number(canvas.dataset.imageWidth), Number(canvas.dataset.imageHeight)];
    const data = await canvas.readShown(0, 0, width, height);
    let binary = "";
    for (let i = 0; i < data.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width, height, base64: btoa(binary) };
  });
}

export const Red = 0xff0000, Green = 0x008000, Black = 0x000000;
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until the predicate on the page holds, up to the timeout.
export async function eventually(check, timeoutMs = 2000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value || Date.now() > end) return value;
    await sleep(50);
  }
}

// Waits until the page reports that none of the form's timers runs (the
// count on <body>): nothing then ticks until the next input.
export function timersStopped(page) {
  return eventually(() => page.evaluate(() => document.body.dataset.timers === "0"));
}

// Waits until a tick has drawn after everything sent so far: the picture
// changes again once the input's own drawing is on the canvas.
export async function nextTick(page) {
  const now = await canvasHash(page);
  return eventually(async () => (await canvasHash(page)) !== now);
}

// Every request of the page went to the local server.
export function onlyLocal(requests, origin) {
  return requests.filter((url) => !url.startsWith(origin + "/") && !madeByThePage(url));
}

// Addresses of what the page holds in memory: data: and blob: (the script
// of the worker that shows the picture); nothing goes out for them.
export function madeByThePage(url) {
  return /^["']?(data|blob):/.test(url);
}
