// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>

#include "platform/canvas/canvas.h"

namespace testsupport {

// Where a leftover red or green pixel counts.
enum class TScope {
  WholeImage,
  // Leaves out the top row and the left column, which the clearing
  // rectangle's outline paints in the pen colour of the last drawing, and
  // every excluded rectangle: under a shown panel the canvas keeps what it
  // had, hidden from view.
  VisibleAfterClearing,
};

inline bool IsColoured(platform::TColor c) {
  return c == platform::clRed || c == platform::clGreen;
}

inline int CountColoured(const platform::TCanvas& canvas, TScope scope = TScope::WholeImage) {
  const std::int32_t first = scope == TScope::WholeImage ? 0 : 1;
  const std::uint32_t* bits = canvas.Bits();
  int count = 0;
  for (std::int32_t y = first; y < canvas.Height(); ++y) {
    const std::uint32_t* row = bits + std::int64_t{y} * canvas.Width();
    for (std::int32_t x = first; x < canvas.Width(); ++x) {
      if (!IsColoured(row[x])) continue;
      bool covered = false;
      if (scope == TScope::VisibleAfterClearing)
        for (const platform::TRect& r : canvas.ExcludedRects())
          covered = covered || r.Contains(x, y);
      count += !covered;
    }
  }
  return count;
}

inline bool AnyColoured(const platform::TCanvas& canvas, TScope scope = TScope::WholeImage) {
  return CountColoured(canvas, scope) > 0;
}

inline bool SamePixels(const platform::TCanvas& a, const platform::TCanvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const std::int64_t n = std::int64_t{a.Width()} * a.Height();
  for (std::int64_t i = 0; i < n; ++i)
    if (a.Bits()[i] != b.Bits()[i]) return false;
  return true;
}

}  // namespace testsupport
