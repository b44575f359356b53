// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/canvas/canvas.h"

// Lines. With n = max(|dx|, |dy|) steps along the major axis and
// m = min(|dx|, |dy|) along the minor one (x is major when |dx| >= |dy|),
// step i sits at
//   major = start + sign * i,   minor = start + sign * floor((i * m + n / 2) / n),
// i.e. i * m / n rounded with halves going away from the start point. The
// pattern depends only on (dx, dy), so a line drawn again covers the same pixels.
//
// Width 1 sets steps 0 .. n - 1 (the end pixel is left out). Width 2 sets steps
// 0 .. n, each together with its neighbour one further along the minor axis:
// the pixel below for an x-major line, the pixel to the right for a y-major one.
// A pen width below 2 draws width 1, above 2 draws width 2. A zero-length line
// draws nothing at either width.
//
// Dash-dot steps through DashDotPattern by a counter of steps that MoveTo
// restarts and that runs on across consecutive LineTo calls; both pixels of a
// width-2 step share its entry, "off" steps are painted in the brush (white).
// Solid lines leave the counter alone.
//
// LineChecked is the rule for any line: it cuts the steps to those inside the
// image and writes each pixel through FillSpan's clipping. LineDirect is its
// one fast path, for a line whose pixels all lie inside the image and clear
// of the excluded rectangles: the same steps, written straight into the
// pixel vector with no test per pixel. A Quarnet tick draws 4,500 such
// pointer segments; through LineChecked alone it takes about 2 ms instead
// of some 60 us. The canvas tests draw every kind of line both ways.

namespace platform {

namespace {

// 9 on, 3 off, 3 on, 3 off.
constexpr std::array<bool, 18> DashDotPattern = {true, true, true, true,  true,  true,
                                                 true, true, true, false, false, false,
                                                 true, true, true, false, false, false};
constexpr std::uint64_t DashDotPeriod = DashDotPattern.size();

// The steps of short lines, both |dx| and |dy| up to ShortReach (the
// programs' pointer segments and crosses), by the rule above, made at compile
// time and turned into pixel-index offsets for the image width by
// BuildShortSteps. Each entry is padded to ShortReach steps with repeats of
// the start pixel, so a solid width-1 short line is always the same
// ShortReach stores with no branch to mispredict. This table halves a Quarnet
// tick (about 60 us instead of 110 us with the stepping loop alone).
constexpr std::int32_t ShortReach = TCanvas::ShortReach;
constexpr std::int32_t ShortSpan = 2 * ShortReach + 1;

struct TShortLine {
  std::array<std::int8_t, ShortReach> Dx{};
  std::array<std::int8_t, ShortReach> Dy{};
  std::int8_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // bounding box of the steps
};

constexpr TShortLine MakeShortLine(std::int32_t dx, std::int32_t dy) {
  TShortLine line;
  const std::int32_t adx = dx < 0 ? -dx : dx;
  const std::int32_t ady = dy < 0 ? -dy : dy;
  const std::int32_t n = std::max(adx, ady);
  const std::int32_t m = std::min(adx, ady);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t minor = (i * m + n / 2) / n;
    const std::int32_t x = adx >= ady ? i : minor;
    const std::int32_t y = adx >= ady ? minor : i;
    line.Dx[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(dx < 0 ? -x : x);
    line.Dy[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(dy < 0 ? -y : y);
  }
  for (std::size_t i = 0; i < ShortReach; ++i) {
    line.Left = std::min(line.Left, line.Dx[i]);
    line.Top = std::min(line.Top, line.Dy[i]);
    line.Right = std::max(line.Right, static_cast<std::int8_t>(line.Dx[i] + 1));
    line.Bottom = std::max(line.Bottom, static_cast<std::int8_t>(line.Dy[i] + 1));
  }
  return line;
}

constexpr auto ShortLines = [] {
  std::array<TShortLine, ShortSpan * ShortSpan> lines{};
  for (std::int32_t dy = -ShortReach; dy <= ShortReach; ++dy)
    for (std::int32_t dx = -ShortReach; dx <= ShortReach; ++dx)
      lines[static_cast<std::size_t>((dy + ShortReach) * ShortSpan + dx + ShortReach)] =
          MakeShortLine(dx, dy);
  return lines;
}();

std::uint64_t NextPhase(std::uint64_t phase) {
  return phase + 1 == DashDotPeriod ? 0 : phase + 1;
}

// A line by (dx, dy) in 64 bits: major and minor start, signs and lengths.
struct TLineSteps {
  bool XMajor = true;
  std::int64_t MajorStart = 0;
  std::int64_t MinorStart = 0;
  std::int64_t MajorSign = 0;
  std::int64_t MinorSign = 0;
  std::uint64_t N = 0;  // < 2^32, so i * M + N / 2 fits in 64 bits for i <= N
  std::uint64_t M = 0;
};

TLineSteps MakeSteps(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const std::uint64_t adx = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
  const std::uint64_t ady = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
  const std::int64_t sx = (dx > 0) - (dx < 0);
  const std::int64_t sy = (dy > 0) - (dy < 0);
  if (adx >= ady) return {true, x0, y0, sx, sy, adx, ady};
  return {false, y0, x0, sy, sx, ady, adx};
}

// Steps [first, last) whose major coordinate start + sign * i lies in [0, limit).
std::pair<std::int64_t, std::int64_t> StepsInside(std::int64_t start, std::int64_t sign,
                                                  std::int64_t limit) {
  if (sign > 0) return {-start, limit - start};
  return {start - limit + 1, start + 1};
}

}  // namespace

void TCanvas::BuildShortSteps() {
  shortSteps_.resize(ShortLines.size() * ShortReach);
  for (std::size_t entry = 0; entry < ShortLines.size(); ++entry)
    for (std::size_t i = 0; i < ShortReach; ++i)
      shortSteps_[entry * ShortReach + i] =
          ShortLines[entry].Dy[i] * std::ptrdiff_t{width_} + ShortLines[entry].Dx[i];
}

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  penPos_ = TPoint{x, y};
  dashCounter_ = 0;
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = penPos_;
  penPos_ = TPoint{x, y};
  if (from == penPos_) return;
  if (LineIsClear(from.X, from.Y, x, y))
    LineDirect(from.X, from.Y, x, y);
  else
    LineChecked(from.X, from.Y, x, y);
}

// The pixels of a line lie in the box of its ends, grown by one row (x-major)
// or column (y-major) at width 2; the line is clear when that box is.
bool TCanvas::LineIsClear(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                          std::int32_t y1) const {
  const std::int64_t left = std::min(x0, x1), right = std::int64_t{std::max(x0, x1)} + 1;
  const std::int64_t top = std::min(y0, y1), bottom = std::int64_t{std::max(y0, y1)} + 1;
  const bool xMajor = right - left >= bottom - top;
  const std::int64_t grow = Pen.Width >= 2 ? 1 : 0;
  return BoxIsClear(left, top, right + (xMajor ? 0 : grow), bottom + (xMajor ? grow : 0));
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  // One clipping test for the whole run: when the box of all points (grown
  // for width 2) is clear, so is every line in it.
  std::int32_t left = points[0].X, top = points[0].Y, right = left, bottom = top;
  for (const TPoint& p : points) {
    left = std::min(left, p.X), right = std::max(right, p.X);
    top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
  }
  const std::int64_t grow = Pen.Width >= 2 ? 1 : 0;
  const bool clear =
      BoxIsClear(left, top, std::int64_t{right} + 1 + grow, std::int64_t{bottom} + 1 + grow);
  if (!clear) {
    MoveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i) {
      MoveTo(points[i - 1].X, points[i - 1].Y);
      LineTo(points[i].X, points[i].Y);
    }
    return;
  }
  // A chain's pointers: solid, one pixel wide, short.
  const bool solidThin = Pen.Width < 2 && Pen.Style == psSolid;
  const TColor colour = Pen.Color;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TPoint from = points[i - 1], to = points[i];
    const std::int32_t dx = to.X - from.X, dy = to.Y - from.Y;
    if (dx == 0 && dy == 0) continue;  // a zero-length line draws nothing
    if (solidThin && IsShort(dx, dy)) {
      WriteShort(from.X, from.Y, ShortEntry(dx, dy), colour);
    } else {
      dashCounter_ = 0;  // each line starts the pattern afresh, as after MoveTo
      WriteStepped(from.X, from.Y, to.X, to.Y);
    }
  }
  penPos_ = points.back();
  if (points.size() == 1 || solidThin) dashCounter_ = 0;
  MarkDirty(left, top, std::int64_t{right} + 1 + grow, std::int64_t{bottom} + 1 + grow);
}

// Every pixel of the line lies inside the image and clear of excluded areas.
void TCanvas::LineDirect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  WriteDirect(x0, y0, x1, y1);
  // The pixels' box: the end pixel is left out at width 1 (its minor offset
  // is then floor(((n - 1) m + n / 2) / n) = m - (m > n / 2)), and width 2
  // grows the box by one below (x-major) or to the right (y-major).
  const std::int32_t adx = std::abs(x1 - x0), ady = std::abs(y1 - y0);
  const bool xMajor = adx >= ady;
  const std::int32_t n = xMajor ? adx : ady, m = xMajor ? ady : adx;
  const bool wide = Pen.Width >= 2;
  const std::int32_t lastMajor = wide ? n : n - 1;
  const std::int32_t lastMinor = wide ? m : m - (m > n / 2 ? 1 : 0);
  const std::int32_t lastX = x0 + (x1 < x0 ? -1 : 1) * (xMajor ? lastMajor : lastMinor);
  const std::int32_t lastY = y0 + (y1 < y0 ? -1 : 1) * (xMajor ? lastMinor : lastMajor);
  const std::int32_t grow = wide ? 1 : 0;
  MarkDirty(std::min(x0, lastX), std::min(y0, lastY), std::max(x0, lastX) + 1 + (xMajor ? 0 : grow),
            std::max(y0, lastY) + 1 + (xMajor ? grow : 0));
}

void TCanvas::WriteStepped(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const bool wide = Pen.Width >= 2;
  if (Pen.Style == psDashDot)
    wide ? WriteSteps<true, true>(x0, y0, x1, y1) : WriteSteps<false, true>(x0, y0, x1, y1);
  else
    wide ? WriteSteps<true, false>(x0, y0, x1, y1) : WriteSteps<false, false>(x0, y0, x1, y1);
}

// The steps of the line rule written straight into the pixels, with the pen's
// width and style fixed at compile time: the pointer segments of the chains,
// solid and one pixel wide, take a loop of a few branch-free steps.
template <bool Wide, bool Dashed>
void TCanvas::WriteSteps(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const std::int32_t dx = x1 - x0, dy = y1 - y0;
  const std::int32_t adx = std::abs(dx), ady = std::abs(dy);
  const bool xMajor = adx >= ady;
  const std::int32_t n = xMajor ? adx : ady;
  const std::int32_t m = xMajor ? ady : adx;
  const std::ptrdiff_t stride = width_;
  const std::ptrdiff_t stepX = dx < 0 ? -1 : 1;
  const std::ptrdiff_t stepY = dy < 0 ? -stride : stride;
  const std::ptrdiff_t majorStep = xMajor ? stepX : stepY;
  const std::ptrdiff_t minorStep = xMajor ? stepY : stepX;
  [[maybe_unused]] const std::ptrdiff_t neighbour = xMajor ? stride : 1;
  const TColor colour = Pen.Color;
  std::uint32_t* at = pixels_.data() + static_cast<std::ptrdiff_t>(y0) * stride + x0;
  std::uint64_t phase = dashCounter_;
  if constexpr (Dashed)
    dashCounter_ =
        static_cast<std::uint32_t>((phase + static_cast<std::uint64_t>(n)) % DashDotPeriod);
  std::int32_t rest = n / 2;  // (i * m + n / 2) mod n
  const std::int32_t count = n + (Wide ? 1 : 0);
  for (std::int32_t i = 0; i < count; ++i) {
    TColor c = colour;
    if constexpr (Dashed) {
      c = DashDotPattern[phase] ? colour : BrushColor;
      phase = NextPhase(phase);
    }
    at[0] = c;
    if constexpr (Wide) at[neighbour] = c;
    rest += m;
    // Branch-free: wrap is all ones when rest reaches n, else 0.
    const std::int32_t wrap = (n - 1 - rest) >> 31;
    rest -= n & wrap;
    at += majorStep + (minorStep & static_cast<std::ptrdiff_t>(wrap));
  }
}

// Any pen, any coordinates: the steps are first cut to those whose major
// coordinate lies inside the image (at most one step per image column or row),
// the stepping state is started at the first of them, and every pixel goes
// through FillSpan's clipping. The dash phase of step i is (counter + i) mod
// period whether or not the steps before it were visible.
void TCanvas::LineChecked(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const TLineSteps s = MakeSteps(x0, y0, x1, y1);
  const bool wide = Pen.Width >= 2;
  const bool dashed = Pen.Style == psDashDot;
  std::uint64_t phase = dashCounter_;
  if (dashed)
    dashCounter_ = static_cast<std::uint32_t>((phase + s.N % DashDotPeriod) % DashDotPeriod);
  const std::int64_t count = static_cast<std::int64_t>(s.N) + (wide ? 1 : 0);
  const auto [insideFirst, insideLast] =
      StepsInside(s.MajorStart, s.MajorSign, s.XMajor ? width_ : height_);
  const std::int64_t first = std::max(std::int64_t{0}, insideFirst);
  const std::int64_t last = std::min(count, insideLast);
  if (first >= last) return;

  phase = (phase + static_cast<std::uint64_t>(first) % DashDotPeriod) % DashDotPeriod;
  const std::uint64_t start = static_cast<std::uint64_t>(first) * s.M + s.N / 2;
  std::uint64_t minor = start / s.N;
  std::uint64_t rest = start % s.N;
  for (std::int64_t i = first; i < last; ++i) {
    const TColor colour = !dashed || DashDotPattern[phase] ? Pen.Color : BrushColor;
    const std::int64_t major = s.MajorStart + s.MajorSign * i;
    const std::int64_t minorPos = s.MinorStart + s.MinorSign * static_cast<std::int64_t>(minor);
    for (std::int64_t extra = 0; extra <= (wide ? 1 : 0); ++extra) {
      if (s.XMajor)
        FillSpan(minorPos + extra, major, major + 1, colour);
      else
        FillSpan(major, minorPos + extra, minorPos + extra + 1, colour);
    }
    phase = NextPhase(phase);
    rest += s.M;
    if (rest >= s.N) {
      rest -= s.N;
      ++minor;
    }
  }
}

}  // namespace platform
