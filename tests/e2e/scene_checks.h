// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <optional>
#include <string>

#include "tests/e2e/screen_image.h"

namespace e2e {

struct TSpot {
  int X = 0;
  int Y = 0;
};

// What a tick draws, as seen on the drawing area (client coordinates).

// A red cross at the source and, 50 pixels out, the tip of its pointer with
// the small dot.
bool ShowsSource(const TScreenImage& client, TSpot source);
// A green cross at the target and its chain starting there.
bool ShowsTarget(const TScreenImage& client, TSpot target);
// Pixels of the colour within the radius.
int CountNear(const TScreenImage& client, TSpot spot, int radius, TRgb colour);

// The drawing area less the clearing rectangle's outline, which shows on
// its top row and its left and right columns in whatever pen colour the
// last drawing left.
TBox InsideOutline(const TScreenImage& client);

// The dash-dot axis from the grating centre to the left edge, on the row of
// the centre and on no row next to it.
bool ShowsAxis(const TScreenImage& client, TSpot centre);
// The box of the grating's black dots above the axis: its left and top edge
// give the outermost elements' places.
std::optional<TBox> GratingAboveAxis(const TScreenImage& client, TSpot centre);

// Qt's X11 platform takes 96 pixels per inch when the server announces no
// Xft.dpi; the layouts were made at 120, so child controls scale by 96/120,
// rounded half away from zero.
constexpr int ScreenDpi = 96;
int ScaleForScreen(int designValue);
// The information panel's place at 177, 0, 622 x 346 (design values) on
// this screen.
TBox ScaledPanelBox();
// The panel's yellow face: all of it but its sunken frame, two pixels wide.
bool ShowsPanel(const TScreenImage& client, std::string* why);

// The text in the picture, read by tesseract, blanks and line breaks each
// reduced to one blank.
std::string ReadText(const TScreenImage& picture);

}  // namespace e2e
