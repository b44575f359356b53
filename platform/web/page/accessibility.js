// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// What a screen reader finds on the page: a main landmark with a heading,
// the drawing as a focusable application with its German name, the scene's
// description and the keys, a polite live region for the short
// announcements, and the information panel as a focusable note that Return,
// Space or Escape close as a click does. The texts come from the program.
import { focusAsLastInput, watchInputModality } from "./input_modality.js";

function hiddenText(id) {
  const element = document.createElement("div");
  element.id = id;
  element.className = "visually-hidden";
  return element;
}

export class PageAccess {
  constructor(caption, stage, onControlClick) {
    this.main = document.createElement("main");
    const heading = document.createElement("h1");
    heading.className = "visually-hidden";
    heading.textContent = caption;
    this.description = hiddenText("drawing-description");
    this.keys = hiddenText("drawing-keys");
    this.live = hiddenText("announcements");
    this.live.setAttribute("role", "status");
    this.live.setAttribute("aria-live", "polite");
    this.main.append(heading, stage.element, this.description, this.keys, this.live);

    const canvas = stage.canvas;
    watchInputModality();
    canvas.tabIndex = 0;
    // The pointer's press keeps the browser from focusing the drawing (its
    // default is prevented): the page does, without the keyboard's frame.
    canvas.addEventListener("pointerdown", () => focusAsLastInput(canvas));
    canvas.setAttribute("role", "application");
    canvas.setAttribute("aria-describedby", "drawing-description drawing-keys");
    stage.controls.forEach(({ element, control }, index) => {
      if (control.kind === "memo") this.makePanel(element, canvas, () => onControlClick(index));
    });
  }

  makePanel(element, canvas, click) {
    element.tabIndex = 0;
    element.setAttribute("role", "note");
    element.removeAttribute("aria-readonly");  // a note is read only by nature
    element.setAttribute("aria-label", "Info");
    element.addEventListener("keydown", (event) => {
      if (!["Enter", " ", "Escape"].includes(event.key) || event.ctrlKey || event.altKey) return;
      event.preventDefault();
      click();
    });
    // Shown, it takes the focus to be read; hidden, it hands it back. Only
    // a change counts: the page sets the attribute after many events.
    let shown = !element.hidden;
    new MutationObserver(() => {
      if (shown === !element.hidden) return;
      shown = !element.hidden;
      if (shown) focusAsLastInput(element);
      else if (document.activeElement === element || document.activeElement === document.body)
        focusAsLastInput(canvas);
    }).observe(element, { attributes: true, attributeFilter: ["hidden"] });
  }

  // The program's access record: name, keys, description, announcements.
  show(record) {
    const canvas = this.main.querySelector("canvas");
    if (record.name !== undefined) canvas.setAttribute("aria-label", record.name);
    if (record.keys !== undefined) this.keys.textContent = record.keys;
    if (record.description !== undefined) this.description.textContent = record.description;
    if (record.said?.length) {
      // A new node each time: the same message twice is announced twice.
      const message = document.createElement("p");
      message.textContent = record.said.join(". ");
      this.live.replaceChildren(message);
    }
  }
}
