// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/screen_image.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <utility>

namespace e2e {

// Holds grabbed pixels row by row and answers questions of colour about them: how many, where, and
// how two pictures differ. The counting, searching, cropping and saving all read pixels through
// At, whose range check lets areas and rings reach past the picture's edge. Such places read as
// white, so a search for white counts them too. Nothing here changes a picture once it is built;
// Crop returns a new one.
std::string ToString(const TBox& box) {
  return std::to_string(box.Width) + "x" + std::to_string(box.Height) + "+" +
         std::to_string(box.X) + "+" + std::to_string(box.Y);
}

TScreenImage::TScreenImage(int width, int height, std::vector<TRgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

TRgb TScreenImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return White;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// The result has the box's full size even where the box overhangs the picture; that part is filled
// with white.
TScreenImage TScreenImage::Crop(const TBox& box) const {
  std::vector<TRgb> pixels;
  pixels.reserve(static_cast<size_t>(box.Width) * static_cast<size_t>(box.Height));
  for (int y = box.Y; y < box.Bottom(); ++y)
    for (int x = box.X; x < box.Right(); ++x) pixels.push_back(At(x, y));
  return {box.Width, box.Height, std::move(pixels)};
}

int TScreenImage::Count(const TBox& box, TRgb colour) const {
  int count = 0;
  for (int y = box.Y; y < box.Bottom(); ++y)
    for (int x = box.X; x < box.Right(); ++x) count += At(x, y) == colour ? 1 : 0;
  return count;
}

int TScreenImage::CountInRing(int cx, int cy, int minRadius, int maxRadius, TRgb colour) const {
  int count = 0;
  for (int y = cy - maxRadius; y <= cy + maxRadius; ++y)
    for (int x = cx - maxRadius; x <= cx + maxRadius; ++x) {
      // Squared distances avoid a root and rounding: a ring from 5 to 20 takes 25 <= d2 <= 400,
      // both ends included.
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 >= minRadius * minRadius && d2 <= maxRadius * maxRadius && At(x, y) == colour) ++count;
    }
  return count;
}

std::optional<TBox> TScreenImage::BoundsOf(TRgb colour, const TBox& area) const {
  // The bounds start inside out, so the first match sets all four. In an area with X 10 and Width
  // 5, left starts at 15 and right at 9; without a match right stays below left.
  int left = area.Right(), top = area.Bottom(), right = area.X - 1, bottom = area.Y - 1;
  for (int y = area.Y; y < area.Bottom(); ++y)
    for (int x = area.X; x < area.Right(); ++x)
      if (At(x, y) == colour) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < left) return std::nullopt;
  return TBox{left, top, right - left + 1, bottom - top + 1};
}

int TScreenImage::CountDifferences(const TScreenImage& other, const TBox& area,
                                   const std::function<bool(int, int)>& skip) const {
  int count = 0;
  for (int y = area.Y; y < area.Bottom(); ++y)
    for (int x = area.X; x < area.Right(); ++x)
      if ((!skip || !skip(x, y)) && At(x, y) != other.At(x, y)) ++count;
  return count;
}

bool TScreenImage::SavePng(const std::string& path) const {
  QImage image(width_, height_, QImage::Format_RGB32);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) image.setPixel(x, y, 0xFF000000u | At(x, y));
  return image.save(QString::fromStdString(path), "PNG");
}

double CrossCoverage(const TScreenImage& image, int x, int y, TRgb colour) {
  // Horizontal x-3 .. x+2 and vertical y-3 .. y+2: LineTo leaves the end pixel out.
  constexpr std::array<int, 6> Offsets{-3, -2, -1, 0, 1, 2};
  int hits = 0, total = 0;
  for (int d : Offsets) {
    hits += image.At(x + d, y) == colour ? 1 : 0;
    ++total;
    // Both arms share the centre, so it counts once: 6 + 5 = 11 pixels. Eight hits give 0.727,
    // seven 0.636.
    if (d == 0) continue;
    hits += image.At(x, y + d) == colour ? 1 : 0;
    ++total;
  }
  return static_cast<double>(hits) / total;
}

}  // namespace e2e
