// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The "Versuch" panel beside the program's window: closed down to one
// labelled button until it is asked for, then a complementary landmark with
// the program's controls (platform/forms/panel.h) as HTML controls: check
// boxes, buttons, number fields, drop-downs, the curve as a small SVG with
// its text alternative, the chain as a real table. The program owns every
// value; the page only shows its record and passes input back by id.
import { shiftOf } from "./keyboard.js";

const SvgNs = "http://www.w3.org/2000/svg";
const PlotWidth = 300, PlotHeight = 110;

function element(tag, props = {}, ...children) {
  const node = Object.assign(document.createElement(tag), props);
  node.append(...children);
  return node;
}

function svg(tag, attributes = {}) {
  const node = document.createElementNS(SvgNs, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  return node;
}

// A text on the clipboard from a click or a key: the asynchronous clipboard
// where the page may use it, else the document's copy event.
export function copyToClipboard(text) {
  const viaEvent = () => {
    const once = (event) => {
      event.clipboardData.setData("text/plain", text);
      event.preventDefault();
      event.stopImmediatePropagation();  // not the scene's address this time
    };
    document.addEventListener("copy", once, { capture: true, once: true });
    document.execCommand("copy");
  };
  if (navigator.clipboard?.writeText) navigator.clipboard.writeText(text).catch(viaEvent);
  else viaEvent();
}

export class VersuchPanel {
  // input: runs one form event and shows what changed (app.js); relayout:
  // fits the window again into the room the panel leaves.
  constructor(api, input, relayout) {
    this.api = api;
    this.input = input;
    this.relayout = relayout;
    this.views = new Map();
    this.aside = element("aside", { className: "versuch" });
    this.aside.setAttribute("aria-label", "Versuch");
    this.toggle = element("button", { type: "button", className: "versuch-toggle", id: "versuch-toggle" });
    this.toggle.setAttribute("aria-expanded", "false");
    this.toggle.setAttribute("aria-controls", "versuch-body");
    this.toggle.setAttribute("aria-keyshortcuts", "F2");  // the shared shortcut "panel"
    this.body = element("div", { id: "versuch-body", className: "versuch-body", hidden: true });
    this.aside.append(this.toggle, this.body);
    this.toggle.addEventListener("click", () => this.setOpen(!this.isOpen()));
    this.body.addEventListener("keydown", (event) => this.key(event));
    document.addEventListener("keydown", (event) => {
      if (api.shortcutOf(event.key, shiftOf(event)) !== "panel") return;
      event.preventDefault();
      this.setOpen(!this.isOpen());
      (this.isOpen() ? this.body.querySelector("input, button, select") : this.toggle)?.focus();
    });
  }

  isOpen() {
    return !this.body.hidden;
  }

  setOpen(open) {
    this.body.hidden = !open;
    this.toggle.setAttribute("aria-expanded", String(open));
    this.aside.classList.toggle("open", open);
    this.api.setPanelOpen(open);
    this.relayout();
  }

  // The room the open panel takes from the window, in CSS pixels: to its
  // right where the drawing (drawingWidth) still fits beside it at 1x, else below.
  room(width, height, drawingWidth) {
    if (!this.isOpen()) return { right: 0, bottom: 0 };
    this.aside.classList.remove("below");
    const wide = width - this.aside.offsetWidth >= drawingWidth;
    this.aside.classList.toggle("below", !wide);
    return wide ? { right: this.aside.offsetWidth, bottom: 0 }
                : { right: 0, bottom: Math.min(this.aside.offsetHeight, Math.round(height * 0.45)) };
  }

  // The program's panel record (panel_json.h).
  show(record) {
    this.toggle.textContent = record.title;
    for (const control of record.controls) {
      let view = this.views.get(control.id);
      if (!view) {
        view = this.create(control);
        this.views.set(control.id, view);
        this.body.append(view.row);
      }
      view.row.hidden = !control.visible;
      view.update(control);
    }
  }

  // A control's letter works it here as on the drawing, except while a
  // field takes typed text; Escape closes the panel. The desktops' rule
  // (PanelKeyOf in input_shortcuts.h), kept here in script: asking the
  // module would cost the single files more bytes than they have left.
  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === "Escape") {
      event.preventDefault();
      this.setOpen(false);
      this.toggle.focus();
      return;
    }
    if (!/^[a-zA-Z]$/.test(event.key) || event.target.matches("input[type=number], select")) return;
    let used = false;
    this.input((api) => { used = api.panelKey(event.key.toUpperCase().charCodeAt(0)) === 1; });
    if (used) event.preventDefault();
  }

  send(id, value) {
    this.input((api) => api.panelInput(id, value));
  }

  create(control) {
    const make = { toggle: this.toggleView, button: this.buttonView, number: this.numberView,
                   choice: this.choiceView, plot: this.plotView, table: this.tableView }[control.kind];
    return (make ?? this.buttonView).call(this, control);
  }

  keyed(node, control) {
    if (control.key) node.setAttribute("aria-keyshortcuts", control.key);
    return control.key ? `${control.caption} (${control.key})` : control.caption;
  }

  toggleView(control) {
    const box = element("input", { type: "checkbox", id: `versuch-${control.id}` });
    const label = element("label", { htmlFor: box.id });
    box.addEventListener("change", () => this.send(control.id, box.checked ? 1 : 0));
    return { row: element("div", { className: "versuch-row" }, box, label),
             update: (c) => { box.checked = c.checked; box.disabled = !c.enabled; label.textContent = this.keyed(box, c); } };
  }

  buttonView(control) {
    const button = element("button", { type: "button", id: `versuch-${control.id}` });
    button.addEventListener("click", () => this.send(control.id, 0));
    return { row: element("div", { className: "versuch-row" }, button),
             update: (c) => { button.disabled = !c.enabled; button.textContent = this.keyed(button, c); } };
  }

  numberView(control) {
    const field = element("input", { type: "number", id: `versuch-${control.id}` });
    const label = element("label", { htmlFor: field.id });
    field.addEventListener("change", () => {
      const value = Number(field.value);
      if (field.validity.valid && Number.isFinite(value)) this.send(control.id, value);
    });
    return { row: element("div", { className: "versuch-row" }, label, field),
             update: (c) => {
               Object.assign(field, { min: c.min, max: c.max, step: c.step, disabled: !c.enabled });
               if (document.activeElement !== field) field.value = c.value;
               label.textContent = this.keyed(field, c);
             } };
  }

  choiceView(control) {
    const select = element("select", { id: `versuch-${control.id}` });
    const label = element("label", { htmlFor: select.id });
    select.addEventListener("change", () => this.send(control.id, select.selectedIndex));
    return { row: element("div", { className: "versuch-row" }, label, select),
             update: (c) => {
               select.replaceChildren(...c.choices.map((text) => element("option", {}, text)));
               select.selectedIndex = c.value;
               select.disabled = !c.enabled;
               label.textContent = this.keyed(select, c);
             } };
  }

  plotView(control) {
    const title = svg("title"), desc = svg("desc");
    const curve = svg("polyline", { class: "curve", fill: "none" });
    const marks = svg("g", { class: "marks" });
    const picture = svg("svg", { viewBox: `0 0 ${PlotWidth} ${PlotHeight}`, role: "img",
                                 "aria-labelledby": `versuch-${control.id}-title`,
                                 "aria-describedby": `versuch-${control.id}-desc` });
    title.id = `versuch-${control.id}-title`;
    desc.id = `versuch-${control.id}-desc`;
    picture.append(title, desc, svg("rect", { x: 0.5, y: 0.5, width: PlotWidth - 1,
                                              height: PlotHeight - 1, class: "frame" }), marks, curve);
    const caption = element("figcaption");
    return { row: element("figure", { className: "versuch-plot" }, picture, caption),
             update: (c) => {
               title.textContent = c.caption;
               desc.textContent = c.summary;
               caption.textContent = `${c.caption}: ${c.summary}`;
               const n = c.samples.length;
               const x = (t) => (t * (PlotWidth - 2) + 1).toFixed(1);
               const y = (v) => (PlotHeight - 1 - v * (PlotHeight - 12)).toFixed(1);
               curve.setAttribute("points", c.samples.map((v, i) => `${x(n > 1 ? i / (n - 1) : 0)},${y(v)}`).join(" "));
               marks.replaceChildren(...c.marks.flatMap((m) => {
                 const line = svg("line", { x1: x(m.x), x2: x(m.x), y1: 10, y2: PlotHeight - 1,
                                            class: m.emphasized ? "target" : "order" });
                 const label = svg("text", { x: x(m.x), y: 9, "text-anchor": "middle" });
                 label.textContent = m.label;
                 return [line, label];
               }));
             } };
  }

  tableView(control) {
    const caption = element("caption");
    const head = element("thead");
    const rows = element("tbody");
    const summary = element("p", { id: `versuch-${control.id}-summary`, className: "versuch-summary" });
    const table = element("table", { id: `versuch-${control.id}` }, caption, head, rows);
    table.setAttribute("aria-describedby", summary.id);
    // Scrolled by keyboard as well: the region takes the focus.
    const scroller = element("div", { className: "versuch-table", tabIndex: 0 }, table);
    scroller.setAttribute("role", "region");
    return { row: element("div", { className: "versuch-row" }, summary, scroller),
             update: (c) => {
               caption.textContent = c.caption;
               scroller.setAttribute("aria-label", c.caption);
               summary.textContent = c.summary;
               const cells = (tag, texts) => element("tr", {}, ...texts.map((t) => {
                 const cell = element(tag, {}, t);
                 if (tag === "th") cell.scope = "col";
                 return cell;
               }));
               head.replaceChildren(cells("th", c.columns));
               rows.replaceChildren(...c.rows.map((row) => cells("td", row)));
             } };
  }
}
