// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// How the canvas image lies on the page: the zoom comes from the scaler that
// every host shares (platform/display/zoom.h, in the WebAssembly module), which also
// computes the shown pixels, so the page only places them 1:1 on device
// pixels. Whole zooms repeat each canvas pixel; fractional ones keep every
// line one even thickness.
//
// api: the module's entry points; available*: CSS pixels; width, height:
// the canvas. Below 1x (a screen smaller than the drawing) the browser
// shrinks the 1x picture with smoothing.
export function planScale(api, availableWidth, availableHeight, devicePixelRatio, width, height) {
  const dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
  const deviceWidth = Math.floor(availableWidth * dpr + 1e-6);
  const deviceHeight = Math.floor(availableHeight * dpr + 1e-6);
  const quarters = api.largestZoom(deviceWidth, deviceHeight);
  api.setZoom(quarters);
  const shownWidth = api.shownLength(width);
  const shownHeight = api.shownLength(height);
  const shrink = Math.min(1, deviceWidth / shownWidth, deviceHeight / shownHeight);
  return { quarters, shownWidth, shownHeight, cssWidth: (shownWidth * shrink) / dpr,
           cssHeight: (shownHeight * shrink) / dpr, smooth: shrink < 1 };
}

// A position on the page (CSS pixels from the drawing's top left) -> the
// shown pixel under it -> the canvas pixel; beyond the drawing the same rule
// goes on, so drags report coordinates outside it as the desktop does.
export function canvasPixelAt(api, offset, cssSize, shownSize) {
  return api.canvasPixelAt(Math.floor((offset * shownSize) / cssSize + 1e-9));
}
