// SPDX-License-Identifier: GPL-3.0-or-later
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
// null where there can be none.
export async function start(createModule, startPresenter = null) {
  const api = bindApi(await createModule());
  performance.mark("bq-module-ready");
  const form = api.describeForm();
  document.title = form.caption;

  let firstDrawing = false;
  const timers = new FormTimers((index) => {
    const updates = dispatch((a) => a.timerFire(index));
    // For the start-up figure: the first tick that drew (the first grating),
    // once it is on the <canvas>.
    if (!updates.drew || firstDrawing) return;
    firstDrawing = true;
    stage.whenShown().then(() => {
      document.body.dataset.firstDrawing = performance.now().toFixed(1);
      // Starting the worker holds this thread for tens of milliseconds
      // (chromium): it waits until the frame that shows the grating is out.
      if (startPresenter) afterNextFrame(() => !closed && stage.handOverTo(startPresenter()));
    });
  });
  // The timer runs from the window's creation, while the page is built.
  timers.sync(api.takeUpdates().timers);
  const stage = new Stage(form, api, startPresenter !== null);
  const access = new PageAccess(form.caption, stage, (index) => input((a) => a.controlClick(index)));
  const box = new MessageBox(access.main);
  let closed = false;
  let keyboard = null;
  let versuch = null;

  // After every event: the picture's changed parts; the rest (cursor,
  // controls, timers, box, end) is read only when some of it changed, the
  // access record only when it did. Returns the updates as they now stand,
  // with drew: whether the picture changed.
  let last = {};
  function show() {
    const changes = stage.showChanges();
    if (changes.other) {
      last = api.takeUpdates();
      showUpdates(last);
    }
    if (api.accessChanged()) {
      const record = api.takeAccess();
      access.show(record);
      keyboard?.show(record.cursor);
    }
    const panelFlags = api.panelFlags();
    if (panelFlags.changed) versuch?.show(api.takePanel());
    if (panelFlags.copied) copyToClipboard(api.takeCopied());
    if (panelFlags.steps) underlay.wanted();
    underlay.reached(panelFlags.level);
    if (last.closed && !closed) {
      closed = true;
      timers.stopAll();
      stage.close();
      document.body.replaceChildren(closedNotice(form.caption));
    }
    return { ...last, message: changes.other ? last.message : null, drew: changes.drew };
  }
  function showUpdates(updates) {
    stage.setCursor(updates.cursor);
    stage.showControls(updates.visible);
    timers.sync(updates.timers);
    if (updates.message) {
      box.show(updates.message.text, updates.message.title,
               () => dispatch((a) => a.messageClosed()));
    }
  }
  function dispatch(event) {
    if (closed) return {};
    event(api);
    return show();
  }

  // The picture under the canvas is computed in steps between the other
  // events: a macrotask each, so that ticks and input come in between.
  const underlay = new UnderlaySteps(() => dispatch((a) => a.stepUnderlay(StepBudgetMs)));

  // The user's input may change the scene; the address follows it.
  const link = new SceneLink(api, dispatch, () => !closed);
  function input(event) {
    const updates = dispatch(event);
    link.follow();
    return updates;
  }

  const bar = buildMenuBar(form.menu, (index) => input((a) => a.menuClick(index)),
                           (event) => api.shortcutOf(event.key, shiftOf(event)) === "menu-bar");
  versuch = new VersuchPanel(api, input, () => fit());
  versuch.show(api.takePanel());
  document.body.append(bar, access.main, versuch.aside);
  stage.onControlClick = (index) => input((a) => a.controlClick(index));
  new PointerInput(stage, input);
  keyboard = new KeyboardInput(stage, input, api);
  // The window keeps the room that the open panel leaves it.
  const fit = () => {
    const room = versuch.room(window.innerWidth, window.innerHeight, stage.width);
    document.body.style.paddingRight = room.right ? `${room.right}px` : "";
    document.body.style.paddingBottom = room.bottom ? `${room.bottom}px` : "";
    stage.fit(window.innerWidth - room.right, window.innerHeight - bar.offsetHeight - room.bottom);
    keyboard.place();
  };
  fit();
  window.addEventListener("resize", fit);

  show();
  dispatch((a) => a.activate());  // the page's first show is the first activation
  link.openFromAddress();
  performance.mark("bq-activated");
  document.body.dataset.state = "running";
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
  if (servedWithSite) {
    const link = document.createElement("a");
    link.href = "index.html";
    link.textContent = "Zur Übersicht";
    notice.append(" ", link);
  }
  return notice;
}
