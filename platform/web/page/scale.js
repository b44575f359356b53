// How the canvas image lies on the page. The one place that decides the
// screen scale: the desktop host follows the same rule.
//
// A whole number k of device pixels per canvas pixel, nearest neighbour, as
// large as fits: every line keeps one even thickness and stays crisp on any
// devicePixelRatio. Only where not even k = 1 fits (a small screen) the image
// is shrunk by the fraction that fits, with smoothing, so that thin lines
// fade evenly instead of dropping out in a 1-2-1-2 pattern.
export function planScale(availableWidth, availableHeight, devicePixelRatio, width, height) {
  const dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
  const whole = Math.floor(
    Math.min((availableWidth * dpr) / width, (availableHeight * dpr) / height) + 1e-9);
  if (whole >= 1) {
    return { cssWidth: (width * whole) / dpr, cssHeight: (height * whole) / dpr, smooth: false };
  }
  const fraction = Math.min(availableWidth / width, availableHeight / height);
  return { cssWidth: width * fraction, cssHeight: height * fraction, smooth: true };
}

// A position on the page (CSS pixels relative to the drawing's top left) ->
// the canvas pixel under it; beyond the drawing the same rule goes on, so
// that drags report coordinates outside it as the desktop does.
export function canvasPixelAt(offset, cssSize, canvasSize) {
  return Math.floor((offset * canvasSize) / cssSize + 1e-9);
}
