// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The three browser engines that schools have, from Debian's packages, behind
// one small interface: launchEngine(name) gives an engine whose open(url)
// gives a tab with evaluate, mouse clicks and drags in page coordinates, key
// presses ("Tab", "Shift+Tab"), the
// requests it made and the errors it raised. Every engine starts with a
// proxy at a closed port: nothing reaches the network, except the one
// server (host:port) that launchEngine's direct names.
//   chromium:  playwright-core (harness.mjs's launcher and its API)
//   firefox:   firefox-esr through puppeteer-core over WebDriver BiDi
//   webkit:    WebKitGTK's MiniBrowser through WebKitWebDriver under Xvfb;
//              the driver loads pages and reads state, while the mouse is
//              real X input from xdotool (the driver's synthesized right
//              button loses its release).
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { launchWebKit } from "./webkit.mjs";

export const Engines = ["chromium", "firefox", "webkit"];
const DeadProxy = "127.0.0.1:9";
export const Viewport = { width: 1000, height: 700 };

export async function launchEngine(name, { direct = null } = {}) {
  if (name === "chromium") return launchChromium(direct);
  if (name === "firefox") return launchFirefox(direct);
  if (name === "webkit") return launchWebKit(DeadProxy, Viewport, direct);
  throw new Error(`unknown engine ${name}`);
}

async function launchChromium(direct) {
  const browser = await chromium.launch({
    executablePath: process.env.BQ_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", `--proxy-server=http://${DeadProxy}`,
           `--proxy-bypass-list=<-loopback>${direct ? ";" + direct : ""}`],
  });
  return {
    async open(url) {
      const context = await browser.newContext({ viewport: Viewport });
      const page = await context.newPage();
      const tab = newTab(page, () => context.close());
      context.on("request", (request) => tab.requests.push(request.url()));
      page.on("pageerror", (error) => tab.errors.push(String(error)));
      page.on("console", (message) => message.type() === "error" && tab.errors.push(message.text()));
      await page.goto(url);
      return tab;
    },
    close: () => browser.close(),
  };
}

async function launchFirefox(direct) {
  const [host, port] = DeadProxy.split(":");
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.BQ_FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
    extraPrefsFirefox: {
      "network.proxy.type": 1, "network.proxy.http": host, "network.proxy.http_port": Number(port),
      "network.proxy.ssl": host, "network.proxy.ssl_port": Number(port),
      "network.proxy.allow_hijacking_localhost": true, "network.proxy.no_proxies_on": direct ?? "",
    },
  });
  return {
    async open(url) {
      const page = await browser.newPage();
      await page.setViewport(Viewport);
      const tab = newTab(page, () => page.close());
      // BiDi reports sub-resources (the document's own load is the navigation).
      page.on("request", (request) => tab.requests.push(request.url()));
      page.on("pageerror", (error) => tab.errors.push(String(error)));
      page.on("console", (message) => message.type() === "error" && tab.errors.push(message.text()));
      await page.goto(url);
      return tab;
    },
    close: () => browser.close(),
  };
}

// playwright's and puppeteer's pages share evaluate and the mouse calls.
export function newTab(page, close = () => page.close()) {
  const Buttons = { left: "left", right: "right" };
  return {
    requests: [],
    errors: [],
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    async click(x, y, button = "left") {
      await page.mouse.move(x, y);
      await page.mouse.down({ button: Buttons[button] });
      await page.mouse.up({ button: Buttons[button] });
    },
    async drag([fromX, fromY], [toX, toY], steps = 6) {
      await page.mouse.move(fromX, fromY);
      await page.mouse.down();
      for (let i = 1; i <= steps; ++i)
        await page.mouse.move(fromX + ((toX - fromX) * i) / steps, fromY + ((toY - fromY) * i) / steps);
      await page.mouse.up();
    },
    // A key with its modifiers held ("Shift+Tab"), as puppeteer has no
    // combined press.
    async press(keys) {
      const [key, ...modifiers] = keys.split("+").reverse();
      for (const modifier of modifiers) await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      for (const modifier of modifiers) await page.keyboard.up(modifier);
    },
    close,
  };
}
