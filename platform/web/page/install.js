// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Served as part of the site (its index page registers the site's service
// worker), the page names its manifest and so can be installed as an app.
// Anywhere else (from a folder, as an attachment, alone on a web server)
// it asks for nothing beyond its own file.
export const ServiceWorkerFile = "service-worker.js";
export let servedWithSite = false;  // the site's index page is beside this one

export async function offerInstallWhenServed(program) {
  if (!isServed()) return;
  const registration = await navigator.serviceWorker.getRegistration();
  const worker = registration?.active ?? registration?.waiting ?? registration?.installing;
  if (worker?.scriptURL !== new URL(ServiceWorkerFile, location.href).href) return;
  servedWithSite = true;
  const link = document.createElement("link");
  link.rel = "manifest";
  link.href = `${program}.webmanifest`;
  document.head.append(link);
}

function isServed() {
  return (location.protocol === "http:" || location.protocol === "https:") &&
    "serviceWorker" in navigator;
}
