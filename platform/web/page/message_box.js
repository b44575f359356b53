// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box: a <dialog> with the title, the text and one OK
// button. While it is open the page takes no other input; the timers go on.
export class MessageBox {
  constructor(parent) {
    this.dialog = document.createElement("dialog");
    this.dialog.className = "messagebox";
    this.title = document.createElement("div");
    this.title.className = "title";
    this.text = document.createElement("p");
    const form = document.createElement("form");
    form.method = "dialog";
    const ok = document.createElement("button");
    ok.textContent = "OK";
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
