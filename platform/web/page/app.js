// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
import { PageAccess } from "./accessibility.js";
import { FormTimers } from "./form_timer.js";
import { servedWithSite } from "./install.js";
import { KeyboardInput, shiftOf } from "./keyboard.js";
import { buildMenuBar } from "./menu_bar.js";
import { MessageBox } from "./message_box.js";
import { PointerInput } from "./pointer_input.js";
import { bindApi } from "./program_api.js";
import { SceneLink } from "./scene_link.js";
import { Stage } from "./stage.js";
import { VersuchPanel, copyToClipboard } from "./versuch_panel.js";

// Instantiates the program's module (its main creates the form), builds the
// window in the page and runs it: each event goes to the form, then the page
// shows what the form reports changed. createModule resolves to the module;
// startPresenter: starts the worker that shows the picture (presenter.js),
// null where there can be none. Rejects when the start fails; the timers
// are stopped then.
export async function start(createModule, startPresenter = null) {
  const api = bindApi(await createModule());
  performance.mark("bq-module-ready");
  const page = new PageWindow(api, startPresenter);
  try {
    page.build();
    page.run();
  } catch (error) {
    page.timers.stopAll();
    throw error;
  }
}

class PageWindow {
  constructor(api, startPresenter) {
    this.api = api;
    this.startPresenter = startPresenter;
    this.form = api.describeForm();
    document.title = this.form.caption;
    this.closed = false;
    this.firstDrawing = false;
    this.last = {};  // the updates as the form last reported them
    this.keyboard = null;
    this.versuch = null;
    // The picture under the canvas is computed in steps between the other
    // events: a macrotask each, so that ticks and input come in between.
    this.underlay = new UnderlaySteps(() => this.dispatch((a) => a.stepUnderlay(StepBudgetMs)));
    this.timers = new FormTimers((index) => this.tick(index));
    // The timer runs from the window's creation, while the page is built.
    this.syncTimers(api.takeUpdates().timers);
  }

  build() {
    const { api, form } = this;
    this.stage = new Stage(form, api, this.startPresenter !== null);
    const controlClick = (index) => this.input((a) => a.controlClick(index));
    this.access = new PageAccess(form.caption, this.stage, controlClick);
    this.box = new MessageBox(this.access.main);
    // The user's input may change the scene; the address follows it.
    this.link = new SceneLink(api, (event) => this.dispatch(event), () => !this.closed);
    this.bar = buildMenuBar(form.menu, (index) => this.input((a) => a.menuClick(index)),
                            (event) => api.shortcutOf(event.key, shiftOf(event)) === "menu-bar");
    this.versuch = new VersuchPanel(api, (event) => this.input(event), () => this.fit());
    this.versuch.show(api.takePanel());
    document.body.append(this.bar, this.access.main, this.versuch.aside);
    this.stage.onControlClick = controlClick;
    const input = (event) => this.input(event);
    new PointerInput(this.stage, input);
    this.keyboard = new KeyboardInput(this.stage, input, api);
    this.fit();
    window.addEventListener("resize", () => this.fit());
  }

  run() {
    this.show();
    this.dispatch((a) => a.activate());  // the page's first show is the first activation
    this.link.openFromAddress();
    performance.mark("bq-activated");
    document.body.dataset.state = "running";
  }

  // The window keeps the room that the open panel leaves it.
  fit() {
    const room = this.versuch.room(window.innerWidth, window.innerHeight, this.stage.width);
    document.body.style.paddingRight = room.right ? `${room.right}px` : "";
    document.body.style.paddingBottom = room.bottom ? `${room.bottom}px` : "";
    this.stage.fit(window.innerWidth - room.right,
                   window.innerHeight - this.bar.offsetHeight - room.bottom);
    this.keyboard.place();
  }

  tick(index) {
    const updates = this.dispatch((a) => a.timerFire(index));
    if (updates.drew && !this.firstDrawing) this.firstDrawn();
  }

  // For the start-up figure: the first tick that drew (the first grating),
  // once it is on the <canvas>.
  firstDrawn() {
    this.firstDrawing = true;
    this.stage.whenShown().then(() => {
      document.body.dataset.firstDrawing = performance.now().toFixed(1);
      // Starting the worker holds this thread for tens of milliseconds
      // (chromium): it waits until the frame that shows the grating is out.
      if (!this.startPresenter) return;
      afterNextFrame(() => !this.closed && this.stage.handOverTo(this.startPresenter()));
    });
  }

  // One form event, then what it changed shown.
  dispatch(event) {
    if (this.closed) return {};
    event(this.api);
    return this.show();
  }

  input(event) {
    const updates = this.dispatch(event);
    this.link.follow();
    return updates;
  }

  // After every event: the picture's changed parts; the rest (cursor,
  // controls, timers, box, end) is read only when some of it changed, the
  // access record only when it did. Returns the updates as they now stand,
  // with drew: whether the picture changed.
  show() {
    const changes = this.stage.showChanges();
    if (changes.other) {
      this.last = this.api.takeUpdates();
      this.showUpdates(this.last);
    }
    if (this.api.accessChanged()) {
      const record = this.api.takeAccess();
      this.access.show(record);
      this.keyboard?.show(record.cursor);
    }
    this.showPanel();
    if (this.last.closed && !this.closed) this.close();
    return { ...this.last, message: changes.other ? this.last.message : null, drew: changes.drew };
  }

  // The "Versuch" panel's record, the text its copy buttons left, and the
  // map's steps.
  showPanel() {
    const flags = this.api.panelFlags();
    if (flags.changed) this.versuch?.show(this.api.takePanel());
    if (flags.copied) copyToClipboard(this.api.takeCopied());
    if (flags.steps) this.underlay.wanted();
    this.underlay.reached(flags.level);
  }

  showUpdates(updates) {
    this.stage.setCursor(updates.cursor);
    this.stage.showControls(updates.visible);
    this.syncTimers(updates.timers);
    if (updates.message) {
      this.box.show(updates.message.text, updates.message.title,
                    () => this.dispatch((a) => a.messageClosed()));
    }
  }

  // The timers as the form sets them; how many run, on <body> for tools.
  syncTimers(states) {
    this.timers.sync(states);
    this.showRunningTimers();
  }

  showRunningTimers() {
    const running = String(this.timers.running());
    if (document.body.dataset.timers !== running) document.body.dataset.timers = running;
  }

  close() {
    this.closed = true;
    this.timers.stopAll();
    this.showRunningTimers();
    this.stage.close();
    document.body.replaceChildren(closedNotice(this.form.caption));
  }
}

const StepBudgetMs = 4;

class UnderlaySteps {
  constructor(step) {
    this.step = step;
    this.pending = false;
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => {
      this.pending = false;
      this.step();  // its show() asks for the next one while more are to come
    };
  }

  wanted() {
    if (this.pending) return;
    if (!this.running) [this.running, this.since, this.level] = [true, performance.now(), 0];
    this.pending = true;
    this.channel.port2.postMessage(0);
  }

  // For the figures: the time from the request to the coarse picture and to
  // the full one, in the body's data-map-level-1-ms and -2-ms.
  reached(level) {
    if (!this.running) return;
    if (level < this.level) [this.since, this.level] = [performance.now(), level];  // started again
    for (; this.level < level; ++this.level)
      document.body.dataset[`mapLevel${this.level + 1}Ms`] = (performance.now() - this.since).toFixed(1);
    if (!this.pending) this.running = false;
  }
}

function afterNextFrame(task) {
  requestAnimationFrame(() => setTimeout(task));
}

// A single file handed out alone has no index page beside it to go back to.
function closedNotice(caption) {
  const notice = document.createElement("div");
  notice.className = "closed";
  notice.append(`${caption} ist beendet.`);
  if (servedWithSite()) {
    const link = document.createElement("a");
    link.href = "index.html";
    link.textContent = "Zur Übersicht";
    notice.append(" ", link);
  }
  return notice;
}
