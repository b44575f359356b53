// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// WebKitGTK's MiniBrowser under an Xvfb of its own, loaded and read through
// WebKitWebDriver (plain W3C WebDriver over HTTP), clicked with xdotool.
import { execFile, spawn } from "node:child_process";
import net from "node:net";
import { promisify } from "node:util";

const run = promisify(execFile);
const MiniBrowser = process.env.BQ_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const Screen = "1280x1024x24";

// How long the driver may take to start a browser. Now and then (twice in
// local runs on a busy machine) WebKitWebDriver never answers the request
// for a session and no browser appears; without a bound the whole test run
// waited for ever.
const SessionStartMs = 60000;

// proxy: host:port of the proxy for every request but those to direct. A
// start that fails is tried once more with a new driver and display, and
// said so; a second failure fails the test.
export async function launchWebKit(proxy, viewport, direct = null) {
  return launchWebKitOnce(proxy, viewport, direct).catch((error) => {
    console.error(`webkit: ${error.message}; starting once more`);
    return launchWebKitOnce(proxy, viewport, direct);
  });
}

async function launchWebKitOnce(proxy, viewport, direct) {
  const xvfb = await startXvfb();
  const env = { ...process.env, DISPLAY: xvfb.display };
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: "ignore" });
  const webdriver = new WebDriver(`http://127.0.0.1:${port}`);
  try {
    await webdriver.waitUntilUp();
    await startBrowser();
  } catch (error) {
    driver.kill();
    xvfb.process.kill();
    throw error;
  }
  function startBrowser() {
    return webdriver.startSession(SessionStartMs, {
      browserName: "MiniBrowser",
      proxy: { proxyType: "manual", httpProxy: proxy, sslProxy: proxy, ...(direct && { noProxy: [direct] }) },
      "webkitgtk:browserOptions": { binary: MiniBrowser, args: ["--automation"] },
    });
  }
  const xdotool = (...args) => run("xdotool", args.map(String), { env });
  let offset = null;  // page coordinates + offset = screen coordinates

  // The web view's place on the screen: where a real pointer at a known
  // screen point lands in the page (the X server starts it at the centre);
  // a second move checks it.
  async function calibrate() {
    await webdriver.execute(() => {
      window.bqLastMove = null;
      window.addEventListener("mousemove", (e) => { window.bqLastMove = [e.clientX, e.clientY]; }, true);
    });
    const lastMove = () => webdriver.execute(() => window.bqLastMove);
    await xdotool("mousemove", 600, 450);
    const [x, y] = await eventuallyValue(lastMove);
    offset = [600 - x, 450 - y];
    await xdotool("mousemove", 610, 460);
    await eventuallyValue(async () => `${await lastMove()}` === `${[x + 10, y + 10]}`);
  }
  const screen = (x, y) => [Math.round(x + offset[0]), Math.round(y + offset[1])];
  const ButtonNumbers = { left: 1, right: 3 };

  return {
    async open(url) {
      const load = async () => {
        await webdriver.call("POST", "/window/rect", { x: 0, y: 0, width: viewport.width, height: viewport.height + 100 });
        await webdriver.call("POST", "/url", { url });
        if (!offset) await calibrate();
      };
      // WebKit's watchdog may take a web process that is slow to answer on a
      // busy machine for a hung one and end the session (seen once in CI, on
      // the first page of a run). Such a load is tried once more in a new
      // browser, and said so; a second failure fails the test.
      await load().catch(async (error) => {
        if (!/page crash or hang|Could not parse script result/.test(error.message)) throw error;
        console.error(`webkit: ${error.message}; loading once more in a new browser`);
        await webdriver.endSession().catch(() => {});
        await startBrowser();
        offset = null;
        await load();
      });
      return {
        requests: null,  // WebDriver classic does not report requests
        errors: null,
        evaluate: (fn, arg) => webdriver.execute(fn, arg),
        async click(x, y, button = "left") {
          await xdotool("mousemove", ...screen(x, y), "click", ButtonNumbers[button]);
        },
        async drag([fromX, fromY], [toX, toY], steps = 6) {
          const args = ["mousemove", ...screen(fromX, fromY), "mousedown", 1];
          for (let i = 1; i <= steps; ++i)
            args.push("mousemove", ...screen(fromX + ((toX - fromX) * i) / steps, fromY + ((toY - fromY) * i) / steps));
          await xdotool(...args, "mouseup", 1);
        },
        // "Shift+Tab" as X's key names: shift+Tab.
        async press(keys) {
          await xdotool("key", keys.replace(/Shift\+/g, "shift+").replace(/Control\+/g, "ctrl+"));
        },
        close: async () => {},
      };
    },
    async close() {
      await webdriver.endSession().catch(() => {});
      driver.kill();
      xvfb.process.kill();
    },
  };
}

class WebDriver {
  constructor(base) {
    this.base = base;
  }

  async request(method, path, body, timeoutMs = null) {
    const response = await fetch(this.base + path, {
      method, headers: { "content-type": "application/json" }, body: body && JSON.stringify(body),
      ...(timeoutMs && { signal: AbortSignal.timeout(timeoutMs) }),
    });
    const reply = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(reply.value)}`);
    return reply.value;
  }

  async waitUntilUp() {
    await eventuallyValue(() => this.request("GET", "/status").then((status) => status.ready, () => false));
  }

  async startSession(timeoutMs, capabilities) {
    const session = await this.request("POST", "/session", { capabilities: { alwaysMatch: capabilities } }, timeoutMs);
    this.session = `/session/${session.sessionId}`;
  }

  endSession() {
    return this.request("DELETE", this.session);
  }

  call(method, path, body) {
    return this.request(method, this.session + path, body);
  }

  // fn(arg) in the page; its result comes back as JSON.
  execute(fn, arg) {
    return this.call("POST", "/execute/sync", { script: `return (${fn})(arguments[0]);`, args: [arg ?? null] });
  }
}

// Xvfb picks a free display and writes its number to the file descriptor.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", Screen, "-nolisten", "tcp"],
                         { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let text = "";
    server.stdio[3].on("data", (data) => {
      text += data;
      if (text.includes("\n")) resolve({ process: server, display: `:${text.trim()}` });
    });
    server.on("exit", (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function eventuallyValue(get, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await get();
    if (value) return value;
    if (Date.now() > end) throw new Error("timed out");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
