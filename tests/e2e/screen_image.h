// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// 0xRRGGBB, as the screen shows it.
using TRgb = std::uint32_t;

constexpr TRgb Black = 0x000000;
constexpr TRgb White = 0xFFFFFF;
constexpr TRgb Red = 0xFF0000;
constexpr TRgb Green = 0x008000;
constexpr TRgb Yellow = 0xFFFF00;

struct TBox {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return X + Width; }  // exclusive
  int Bottom() const { return Y + Height; }
  bool Contains(int x, int y) const { return x >= X && x < Right() && y >= Y && y < Bottom(); }
  bool operator==(const TBox&) const = default;
};

std::string ToString(const TBox& box);
// How GoogleTest prints a box.
inline void PrintTo(const TBox& box, std::ostream* out) {
  *out << ToString(box);
}

// A grabbed part of the screen; coordinates are relative to its own top left.
class TScreenImage {
 public:
  TScreenImage() = default;
  TScreenImage(int width, int height, std::vector<TRgb> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // White outside the image, like the empty drawing area around it.
  TRgb At(int x, int y) const;
  bool operator==(const TScreenImage&) const = default;

  TScreenImage Crop(const TBox& box) const;
  int Count(const TBox& box, TRgb colour) const;
  // Pixels of the colour within the ring minRadius <= distance <= maxRadius.
  int CountInRing(int cx, int cy, int minRadius, int maxRadius, TRgb colour) const;
  // The smallest box holding every pixel of the colour inside the area.
  std::optional<TBox> BoundsOf(TRgb colour, const TBox& area) const;
  // Pixels that differ from other's, inside the area, ignoring the pixels for
  // which skip returns true.
  int CountDifferences(const TScreenImage& other, const TBox& area,
                       const std::function<bool(int, int)>& skip = {}) const;
  bool SavePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TRgb> pixels_;
};

// Share of the eleven pixels of a cross mark (arms 3 pixels long, the end
// pixels of the lines left out) at (x, y) that show the colour. A tick draws
// the resultant over the centre afterwards, so a whole cross is not required.
double CrossCoverage(const TScreenImage& image, int x, int y, TRgb colour);

}  // namespace e2e
