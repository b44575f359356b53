// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The modal message box: a <dialog> with the title, the text and one OK
// button. While it is open the page takes no other input; the timers go on.
export class MessageBox {
  constructor(parent) {
    this.dialog = document.createElement("dialog");
    this.dialog.className = "messagebox";
    this.title = document.createElement("div");
    this.title.className = "title";
    this.title.id = "messagebox-title";
    this.text = document.createElement("p");
    this.text.id = "messagebox-text";
    // Announced as a dialog, by its title and its text.
    this.dialog.setAttribute("aria-labelledby", this.title.id);
    this.dialog.setAttribute("aria-describedby", this.text.id);
    const form = document.createElement("form");
    form.method = "dialog";
    const ok = document.createElement("button");
    ok.textContent = "OK";
    ok.autofocus = true;
    form.append(ok);
    this.dialog.append(this.title, this.text, form);
    parent.append(this.dialog);
    this.dialog.addEventListener("close", () => this.onClose?.());
  }

  show(text, title, onClose) {
    this.title.textContent = title;
    this.text.textContent = text;
    this.onClose = onClose;
    this.dialog.showModal();
  }
}
