// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Whether the page was worked by keyboard last: a key pressed since the last
// pointer press. The focus that the page moves itself (the panel shown and
// hidden) shows its frame only then, and the drawing shows its keyboard
// cursor only after a key: a click, or a focus at load, shows neither.
let byKeyboard = false;
let watching = false;

export function watchInputModality() {
  if (watching) return;
  watching = true;
  document.addEventListener("keydown", () => { byKeyboard = true; }, true);
  document.addEventListener("pointerdown", () => { byKeyboard = false; }, true);
}

export function lastInputByKeyboard() {
  return byKeyboard;
}

// Moves the focus as the last input would have: with the focus frame only
// after a key; after the pointer, without scrolling (the pointer is on it).
export function focusAsLastInput(element) {
  element.focus({ focusVisible: byKeyboard, preventScroll: !byKeyboard });
}
