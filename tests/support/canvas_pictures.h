// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/canvas.h"

namespace testsupport {

using platform::clBlack;
using platform::clGreen;
using platform::clRed;
using platform::clWhite;
using platform::psDashDot;
using platform::psSolid;
using platform::TCanvas;
using platform::TColor;
using platform::TPen;

// One character per pixel: '.' white, '#' black, 'R' red, 'G' green, '?' any
// other colour; rows end with '\n'.
inline std::string Picture(const TCanvas& canvas, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height) {
  std::string out;
  for (std::int32_t y = top; y < top + height; ++y) {
    for (std::int32_t x = left; x < left + width; ++x) {
      const TColor c = canvas.Pixel(x, y);
      out += c == clWhite ? '.' : c == clBlack ? '#' : c == clRed ? 'R' : c == clGreen ? 'G' : '?';
    }
    out += '\n';
  }
  return out;
}

inline std::string Picture(const TCanvas& canvas) {
  return Picture(canvas, 0, 0, canvas.Width(), canvas.Height());
}

// Paints every pixel with a solid width-1 line per row; leaves the pen as it was.
inline void Fill(TCanvas& canvas, TColor colour) {
  const TPen pen = canvas.Pen;
  canvas.Pen = TPen{colour, 1, psSolid};
  for (std::int32_t y = 0; y < canvas.Height(); ++y) {
    canvas.MoveTo(0, y);
    canvas.LineTo(canvas.Width(), y);
  }
  canvas.Pen = pen;
}

inline int CountNot(const TCanvas& canvas, TColor colour) {
  int count = 0;
  for (std::int32_t y = 0; y < canvas.Height(); ++y)
    for (std::int32_t x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) != colour;
  return count;
}

}  // namespace testsupport
