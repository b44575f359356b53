// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/display/zoom.h"
#include "platform/web/shown_image.h"

namespace testsupport {

// What the page holds: a copy of the image, changed only where told.
class TPageCopy {
 public:
  void Put(const platform::web::TShownImage& image, const std::vector<platform::TRect>& rects) {
    if (width_ != image.Width() || height_ != image.Height()) {
      width_ = image.Width();
      height_ = image.Height();
      pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);  // a cleared <canvas>
    }
    for (const platform::TRect& rect : rects) {
      ASSERT_GE(rect.Left, 0);
      ASSERT_GE(rect.Top, 0);
      ASSERT_LE(rect.Right, width_);
      ASSERT_LE(rect.Bottom, height_);
      for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
        const std::size_t at = (std::size_t(y) * std::size_t(width_) + rect.Left) * 4;
        std::memcpy(pixels_.data() + at, image.Rgba() + at,
                    std::size_t(rect.Right - rect.Left) * 4);
      }
    }
  }
  // The page filled its <canvas> of this size white.
  void ClearToWhite(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 255);
  }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // memcmp: the tests are built without optimization and the pictures are large.
  bool Holds(const std::vector<std::uint8_t>& expected) const {
    return pixels_.size() == expected.size() &&
           std::memcmp(pixels_.data(), expected.data(), expected.size()) == 0;
  }

 private:
  std::int32_t width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// The whole canvas scaled in one go, as RGBA bytes.
inline std::vector<std::uint8_t> ScaledAfresh(const platform::TCanvas& canvas, int quarters) {
  const std::int32_t width = platform::ShownLength(canvas.Width(), quarters);
  const std::int32_t height = platform::ShownLength(canvas.Height(), quarters);
  std::vector<std::uint32_t> words(std::size_t(width) * std::size_t(height));
  platform::ScaleRect({canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()}, quarters,
                      {0, 0, width, height}, words.data(), width, platform::TPixelOrder::Rgba);
  std::vector<std::uint8_t> bytes(words.size() * 4);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  return bytes;
}

}  // namespace testsupport
