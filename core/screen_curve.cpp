// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/screen_curve.h"

#include <cmath>

#include "core/intensity.h"

namespace core {

std::vector<double> ScreenCurve(const TProgramDescription& program, const TGitter& grating,
                                TPoint source, std::int32_t x, std::int32_t height) {
  const TPlanePaths paths(program, grating, source);
  std::vector<double> curve;
  for (std::int32_t y = 0; y < height; ++y) curve.push_back(paths.RelativeIntensityAt(x, y));
  return curve;
}

namespace screen_curve {

// The path difference of neighbouring elements at the middle of the column,
// in wavelengths, at (x, y): for an odd count the mean over the two pairs
// around the middle element, so that it is 0 on the axis of a source on it.
double MiddlePathDifference(const TPlanePaths& paths, double x, double y) {
  const auto path = [&](std::size_t i) {
    const double dx = x - paths.Elements[i].X;
    const double dy = y - paths.Elements[i].Y;
    return paths.SourceDistances[i] + std::sqrt(dx * dx + dy * dy);
  };
  const auto n = static_cast<std::size_t>(paths.Count());
  const std::size_t lo = n / 2 - 1, hi = n % 2 == 1 ? n / 2 + 1 : n / 2;
  return (path(hi) - path(lo)) / static_cast<double>(hi - lo) * paths.InverseWavelength;
}

// From row y uphill on the curve to the nearest local maximum.
std::int32_t ClimbToPeak(const std::vector<double>& curve, std::int32_t y) {
  const auto last = static_cast<std::int32_t>(curve.size()) - 1;
  const auto at = [&](std::int32_t row) { return curve[static_cast<std::size_t>(row)]; };
  while (true) {
    if (y > 0 && at(y - 1) > at(y)) {
      --y;
    } else if (y < last && at(y + 1) > at(y)) {
      ++y;
    } else {
      return y;
    }
  }
}

}  // namespace screen_curve

std::vector<TOrderMark> PrincipalMaxima(const TProgramDescription& program, const TGitter& grating,
                                        TPoint source, std::int32_t x,
                                        const std::vector<double>& curve) {
  std::vector<TOrderMark> marks;
  if (program.IsLattice || curve.empty()) return marks;
  const TPlanePaths paths(program, grating, source);
  if (paths.Count() < 2) return marks;
  double before = screen_curve::MiddlePathDifference(paths, x, 0);
  for (std::int32_t y = 1; y < static_cast<std::int32_t>(curve.size()); ++y) {
    const double after = screen_curve::MiddlePathDifference(paths, x, y);
    // A whole number m in [before, after) or (after, before]: the rows
    // y - 1 and y straddle the place where the difference is m.
    const double m = std::floor(std::max(before, after));
    if (m >= std::min(before, after) && m != std::max(before, after)) {
      const std::int32_t nearer = std::fabs(before - m) < std::fabs(after - m) ? y - 1 : y;
      const std::int32_t peak = screen_curve::ClimbToPeak(curve, nearer);
      const TOrderMark mark{peak, static_cast<std::int32_t>(m)};
      if (marks.empty() || !(marks.back() == mark)) marks.push_back(mark);
    }
    before = after;
  }
  return marks;
}

}  // namespace core
