// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The site's build marks its copy of each page as part of the site: the
// index, the manifests and the service worker lie beside it. Served so, over
// http(s), the page registers the site's service worker (which keeps every
// file for use without a network) and names its manifest, so that it can be
// installed as an app, whether it was opened from the index or directly.
// The single file handed out alone is not marked: wherever it is opened or
// served, it asks for nothing beyond its own file.
export const ServiceWorkerFile = "service-worker.js";

// Whether the site's index page lies beside this one.
export function servedWithSite() {
  return document.body.dataset.site === "yes";
}

export function joinSiteWhenServed(program) {
  if (!servedWithSite() || !isServed()) return;
  const link = document.createElement("link");
  link.rel = "manifest";
  link.href = `${program}.webmanifest`;
  document.head.append(link);
  navigator.serviceWorker.register(ServiceWorkerFile).catch((error) =>
    console.warn("Ohne Service Worker: die Seite läuft nur mit dem Netz.", error));
}

function isServed() {
  return (location.protocol === "http:" || location.protocol === "https:") &&
    "serviceWorker" in navigator;
}
