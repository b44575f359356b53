// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "brisel/form_brisel.h"

namespace testsupport {

// Brisel with a shade picture of its own under the canvas, for the hosts'
// tests: blue squares of 8 pixels, laid in one step per band of 64 rows,
// each step reported as the band it filled; shown while the map is on.
class TShadedBrisel : public brisel::TFormBrisel {
 public:
  platform::TUnderlay Underlay() const override {
    return {Versuch().IntensityShown && !shades_.empty(), ClientWidth(), ClientHeight(),
            shades_.data()};
  }
  bool StepUnderlay() override {
    const int rows = ClientHeight(), width = ClientWidth();
    if (shades_.size() != std::size_t(width) * rows) shades_.assign(std::size_t(width) * rows, 0);
    if (filledRows_ >= rows) return false;
    const int top = filledRows_;
    filledRows_ = std::min(rows, top + 64);
    for (int y = top; y < filledRows_; ++y)
      for (int x = 0; x < width; ++x) shades_[std::size_t(y) * width + x] = Shade(x, y);
    ++Steps;
    UnderlayChanged({0, top, width, filledRows_});
    return filledRows_ < rows;
  }
  static std::uint32_t Shade(int x, int y) { return (x / 8 + y / 8) % 2 ? 0x9EC9E2 : 0x3C93C2; }
  int Steps = 0;

 private:
  std::vector<std::uint32_t> shades_;
  int filledRows_ = 0;
};

}  // namespace testsupport
