// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The scene in the page's address and on the clipboard. The address's
// fragment follows every change of the scene (the history entry is replaced,
// at most every WriteDelayMs, so a drag adds no entries and floods nothing);
// opening or reloading the address shows its scene after the first
// activation. Ctrl+C copies the address with the scene, Ctrl+V applies a
// scene text or address; both through the document's copy and paste events,
// which work from file:// too. The program reads and checks every text.
const WriteDelayMs = 200;

export class SceneLink {
  // input: runs one form event and shows what changed (app.js's dispatch).
  constructor(api, input, isOpen) {
    this.api = api;
    this.input = input;
    this.isOpen = isOpen;
    this.written = SceneLink.fragment();
    this.pending = null;
    document.addEventListener("copy", (e) => this.copy(e));
    document.addEventListener("paste", (e) => this.paste(e));
    window.addEventListener("hashchange", () => this.addressEdited());
    window.addEventListener("pagehide", () => this.writeNow());
  }

  static fragment() {
    return location.hash.slice(1);
  }

  // After the first activation: the scene the address carries, if any.
  openFromAddress() {
    if (SceneLink.fragment() !== "") this.apply(location.hash);
  }

  // The scene may have changed: the address follows shortly.
  follow() {
    if (this.pending === null) this.pending = setTimeout(() => this.writeNow(), WriteDelayMs);
  }

  writeNow() {
    clearTimeout(this.pending);
    this.pending = null;
    if (!this.isOpen()) return;
    const text = this.api.sceneText();
    if (text === "" || text === this.written) return;
    this.written = text;
    try {
      history.replaceState(history.state, "", `#${text}`);
    } catch {
      location.replace(`#${text}`);  // where the history refuses (opaque origins)
    }
  }

  apply(text) {
    if (!this.isOpen()) return;
    this.input((api) => api.applySceneText(text));
    this.writeNow();
  }

  // The user typed another fragment into the address bar.
  addressEdited() {
    if (SceneLink.fragment() !== this.written) this.apply(location.hash);
  }

  copy(event) {
    if (!this.isOpen()) return;
    const selection = document.getSelection();
    if (selection && !selection.isCollapsed) return;  // selected text is copied as usual
    this.writeNow();
    const address = `${location.href.split("#")[0]}#${this.api.sceneText()}`;
    event.clipboardData.setData("text/plain", address);
    event.preventDefault();
  }

  paste(event) {
    const text = event.clipboardData?.getData("text/plain") ?? "";
    event.preventDefault();
    this.apply(text);
  }
}
