// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The form's main menu as a desktop-style menu bar. An item with a drop-down
// fires its click each time the drop-down opens, as the desktop menu does.
// It is returned inside a navigation landmark. isMenuKey(event): whether a
// key opens the bar (F10 by the shared shortcuts).
export function buildMenuBar(items, click, isMenuKey) {
  const landmark = document.createElement("nav");
  landmark.setAttribute("aria-label", "Menü");
  const bar = document.createElement("div");
  bar.className = "menubar";
  bar.setAttribute("role", "menubar");
  landmark.append(bar);
  const dropdowns = [];  // { button, list } of each item with a drop-down
  const closeAll = () => {
    for (const { button, list } of dropdowns) {
      list.hidden = true;
      button.setAttribute("aria-expanded", "false");
    }
  };
  const holders = items.map(() => null);  // the drop-down list of each item that has one
  items.forEach((item, index) => {
    const button = menuButton(item);
    const holder = item.parent < 0 ? bar : holders[item.parent];
    if (item.dropDown) {
      const dropdown = addDropDown(holder, button, closeAll, () => click(index));
      holders[index] = dropdown.list;
      dropdowns.push(dropdown);
    } else {
      holder.append(button);
      button.addEventListener("click", (event) => {
        event.stopPropagation();
        closeAll();
        click(index);
      });
    }
  });
  swallowPressesOutside(bar, dropdowns, closeAll);
  addMenuKeys(bar, dropdowns, closeAll);
  openByKey(bar, closeAll, isMenuKey);
  return landmark;
}

// The menu key anywhere on the page puts the focus on the bar's first title.
function openByKey(bar, closeAll, isMenuKey) {
  document.addEventListener("keydown", (event) => {
    if (event.repeat || !isMenuKey(event)) return;
    event.preventDefault();
    closeAll();
    bar.querySelector("button")?.focus();
  });
}

function menuButton(item) {
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = item.caption;
  button.dataset.name = item.name;
  button.setAttribute("role", "menuitem");
  return button;
}

// The item's button with its drop-down list, put into holder; a click
// opens the list (closing any other) and fires opened, or closes it.
function addDropDown(holder, button, closeAll, opened) {
  const menu = document.createElement("div");
  menu.className = "menu";
  const list = document.createElement("div");
  list.className = "dropdown";
  list.setAttribute("role", "menu");
  list.hidden = true;
  button.setAttribute("aria-haspopup", "true");
  button.setAttribute("aria-expanded", "false");
  menu.append(button, list);
  holder.append(menu);
  button.addEventListener("click", (event) => {
    event.stopPropagation();
    const opening = list.hidden;
    closeAll();
    if (!opening) return;
    list.hidden = false;
    button.setAttribute("aria-expanded", "true");
    opened();
  });
  return { button, list };
}

// A press outside an open drop-down only closes it, as on the desktop:
// neither it nor its release reaches the drawing below.
function swallowPressesOutside(bar, dropdowns, closeAll) {
  let swallowing = false;
  const swallow = (event) => {
    event.stopPropagation();
    event.preventDefault();
  };
  document.addEventListener("pointerdown", (event) => {
    swallowing = !bar.contains(event.target) && dropdowns.some(({ list }) => !list.hidden);
    if (!swallowing) return;
    closeAll();
    swallow(event);
  }, true);
  for (const type of ["pointerup", "click", "contextmenu"]) {
    document.addEventListener(type, (event) => { if (swallowing) swallow(event); }, true);
  }
}

// The keys of a desktop menu bar besides Tab: Left and Right along the bar,
// Down into an open drop-down (opening it first), Up and Down in it, Escape
// closes it and goes back to its title.
function addMenuKeys(bar, dropdowns, closeAll) {
  const titles = () => [...bar.querySelectorAll(":scope > button, :scope > .menu > button")];
  const openList = () => dropdowns.find(({ list }) => !list.hidden);
  bar.addEventListener("keydown", (event) => {
    const current = document.activeElement;
    const row = titles();
    const open = openList();
    const inList = open && open.list.contains(current);
    let next = null;
    if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
      const title = inList ? open.button : current;
      const step = event.key === "ArrowRight" ? 1 : row.length - 1;
      next = row[(row.indexOf(title) + step) % row.length];
      if (inList || open) closeAll();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      const own = dropdowns.find(({ button, list }) => button === current || list.contains(current));
      if (!own) return;
      if (own.list.hidden) own.button.click();
      const items = [...own.list.querySelectorAll("button")];
      const at = items.indexOf(current);
      next = items[at < 0 ? 0 : (at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length];
    } else if (event.key === "Escape" && open) {
      closeAll();
      next = open.button;
    }
    if (!next) return;
    event.preventDefault();
    next.focus();
  });
}
