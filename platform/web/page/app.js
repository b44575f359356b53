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

  // The user's input may change the scene; the address follows it.
  const link = new SceneLink(api, dispatch, () => !closed);
  function input(event) {
    const updates = dispatch(event);
    link.follow();
    return updates;
  }

  const bar = buildMenuBar(form.menu, (index) => input((a) => a.menuClick(index)),
                           (event) => api.shortcutOf(event.key, shiftOf(event)) === "menu-bar");
  document.body.append(bar, access.main);
  stage.onControlClick = (index) => input((a) => a.controlClick(index));
  new PointerInput(stage, input);
  keyboard = new KeyboardInput(stage, input, api);
  const fit = () => {
    stage.fit(window.innerWidth, window.innerHeight - bar.offsetHeight);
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
