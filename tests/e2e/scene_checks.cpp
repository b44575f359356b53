// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/scene_checks.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tests/e2e/process.h"

namespace e2e {

namespace {

constexpr double CrossShare = 0.7;  // the resultant may cross out a few pixels
constexpr int SourceLength = 50;
constexpr int DotRadius = 3;
constexpr int FrameWidth = 2;

}  // namespace

bool ShowsSource(const TScreenImage& client, TSpot source) {
  const int tip =
      client.CountInRing(source.X, source.Y, SourceLength - 8, SourceLength + DotRadius, Red);
  return CrossCoverage(client, source.X, source.Y, Red) >= CrossShare && tip >= 8;
}

bool ShowsTarget(const TScreenImage& client, TSpot target) {
  // The chain's first pointer (6 or 16 pixels) or the 2-pixel resultant
  // leaves the target within 20 pixels.
  const int chainStart = client.CountInRing(target.X, target.Y, 5, 20, Green);
  return CrossCoverage(client, target.X, target.Y, Green) >= CrossShare && chainStart >= 6;
}

int CountNear(const TScreenImage& client, TSpot spot, int radius, TRgb colour) {
  return client.CountInRing(spot.X, spot.Y, 0, radius, colour);
}

TBox InsideOutline(const TScreenImage& client) {
  return {1, 1, client.Width() - 2, client.Height() - 1};
}

bool ShowsAxis(const TScreenImage& client, TSpot centre) {
  // Between the drawing area's left edge (the clearing rectangle's outline
  // may stand there) and the lattice, which reaches 59 pixels left of its
  // centre.
  const TBox row{2, centre.Y, centre.X - 64, 1};
  const int onAxis = client.Count(row, Black);
  const int above = client.Count({row.X, row.Y - 2, row.Width, 1}, Black);
  const int below = client.Count({row.X, row.Y + 2, row.Width, 1}, Black);
  return onAxis >= row.Width / 2 && above == 0 && below == 0;
}

std::optional<TBox> GratingAboveAxis(const TScreenImage& client, TSpot centre) {
  // Not the rightmost column: without a window frame the drawing area is as
  // wide as the outer size, so the clearing rectangle's right edge shows.
  const int right = std::min(centre.X + 80, client.Width() - 1);
  return client.BoundsOf(Black, {centre.X - 80, centre.Y - 80, right - (centre.X - 80), 79});
}

int ScaleForScreen(int designValue) {
  const int product = designValue * ScreenDpi;
  return (product + (product >= 0 ? 60 : -60)) / 120;
}

TBox ScaledPanelBox() {
  return {ScaleForScreen(177), ScaleForScreen(0), ScaleForScreen(622), ScaleForScreen(346)};
}

bool ShowsPanel(const TScreenImage& client, std::string* why) {
  const TBox panel = ScaledPanelBox();
  const TBox face{panel.X + FrameWidth, panel.Y + FrameWidth, panel.Width - 2 * FrameWidth,
                  panel.Height - 2 * FrameWidth};
  const auto yellow = client.BoundsOf(Yellow, {0, 0, client.Width(), client.Height()});
  const int inFace = client.Count(face, Yellow);
  *why = "yellow " + (yellow ? ToString(*yellow) : std::string("nowhere")) + ", expected " +
         ToString(face) + " (" + std::to_string(inFace) + " yellow pixels in it)";
  // Black text covers part of the face; most of it is yellow.
  return yellow && *yellow == face && inFace > face.Width * face.Height * 8 / 10;
}

namespace {

// Tesseract reads screen text of 13-pixel fonts reliably only when it is
// drawn larger; pixel repetition keeps the edges sharp.
TScreenImage Enlarged(const TScreenImage& picture, int factor) {
  std::vector<TRgb> pixels;
  pixels.reserve(static_cast<size_t>(picture.Width() * factor) *
                 static_cast<size_t>(picture.Height() * factor));
  for (int y = 0; y < picture.Height() * factor; ++y)
    for (int x = 0; x < picture.Width() * factor; ++x)
      pixels.push_back(picture.At(x / factor, y / factor));
  return {picture.Width() * factor, picture.Height() * factor, std::move(pixels)};
}

}  // namespace

std::string ReadText(const TScreenImage& picture) {
  char path[] = "/tmp/bq-e2e-text-XXXXXX.png";
  const int fd = mkstemps(path, 4);
  if (fd < 0) return {};
  close(fd);
  std::string text;
  if (Enlarged(picture, 4).SavePng(path)) {
    const TRunResult result =
        RunCommand({"tesseract", path, "stdout"}, {"OMP_THREAD_LIMIT=1"}, milliseconds(20000));
    for (char c : result.Output) {
      const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
      if (!blank)
        text += c;
      else if (!text.empty() && text.back() != ' ')
        text += ' ';
    }
  }
  unlink(path);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace e2e
