// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/canvas/canvas_rect.h"
#include "platform/canvas/dirty_region.h"
#include "platform/canvas/tcolor.h"
#include "platform/canvas/tpoint.h"

namespace platform {

enum TPenStyle : std::uint8_t { psSolid, psDashDot };

// The canvas's one pen; it keeps its settings from call to call. Mode is
// always copy: every pixel drawn replaces the pixel below.
struct TPen {
  TColor Color = clBlack;
  std::int32_t Width = 1;  // 1 or 2
  TPenStyle Style = psSolid;
};

// Software raster of the drawing area: a 32-bit RGB image (0x00RRGGBB per
// pixel, rows top to bottom) with the pixel rules the programs rely on.
class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(std::int32_t width, std::int32_t height);

  TPen Pen;
  // Lines of at most this many steps each way are short (see WriteDirect).
  static constexpr std::int32_t ShortReach = 8;
  // The brush is solid white and nothing changes it.
  static constexpr TColor BrushColor = clWhite;

  // Sets the current position and restarts the dash-dot pattern.
  void MoveTo(std::int32_t x, std::int32_t y);
  // Line in the pen from the current position to (x, y). Width 1 sets the
  // start pixel and leaves out the end pixel. Width 2 also sets the end pixel
  // and doubles every pixel by its neighbour below (|dx| >= |dy|) or to the
  // right. Dash-dot runs 9 on, 3 off, 3 on, 3 off, gaps in the brush. The
  // pixels depend only on (x, y) minus the current position. A zero-length
  // line draws nothing. The current position becomes (x, y).
  void LineTo(std::int32_t x, std::int32_t y);
  // MoveTo(points[i]), LineTo(points[i + 1]) for every consecutive pair, in
  // order: the pointers of a chain, laid head to tail. The same pixels and
  // the same end state as those calls, in one call.
  void Polyline(std::span<const TPoint> points);
  // Ellipse inscribed in the box [x1, x2) x [y1, y2): the pixels whose centres
  // lie in the ellipse; those with a 4-neighbour outside it form the outline
  // (pen colour, one pixel, solid, whatever the pen), the rest is filled with
  // the brush. An empty or inverted box draws nothing.
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Rectangle [x1, x2) x [y1, y2): its outer ring in the pen colour (one pixel,
  // solid, whatever the pen), inside brush. An empty or inverted box draws nothing.
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

  TPoint PenPos() const { return penPos_; }

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Keeps the pixels at the top left, fills new area white. A size of zero
  // or less gives an empty image.
  void Resize(std::int32_t width, std::int32_t height);

  // Copies a block of pixels in as they are (rows of rect's width, top to
  // bottom), for a canvas that mirrors another one; rect must lie inside the
  // image. Not a drawing: excluded rectangles do not apply and nothing is
  // marked dirty (the mirror's owner knows what it copied).
  void CopyIn(const TRect& rect, std::span<const std::uint32_t> pixels);

  // Pixel read-back; outside the image answers clWhite.
  TColor Pixel(std::int32_t x, std::int32_t y) const;
  const std::uint32_t* Bits() const { return pixels_.data(); }

  // Areas covered by visible child controls: nothing is drawn inside them
  // while they are registered.
  void SetExcludedRects(std::vector<TRect> rects);
  const std::vector<TRect>& ExcludedRects() const { return excluded_; }

  // What was drawn since the last call of either, clipped to the image: the
  // union in one rectangle, or a few rectangles that cover it (the window
  // host copies these areas to the screen).
  TRect TakeDirtyRect();
  std::vector<TRect> TakeDirtyRects();
  // Whether anything was drawn since the dirty rectangles were last taken.
  bool HasDirtyRects() const { return !dirty_.IsEmpty(); }

 private:
  // One row of an ellipse, in columns counted from the box's left edge:
  // outline [OutlineBegin, InteriorBegin), brush [InteriorBegin, InteriorEnd),
  // outline [InteriorEnd, OutlineEnd). An empty row has OutlineBegin == OutlineEnd.
  struct TMaskRow {
    std::int64_t OutlineBegin = 0;
    std::int64_t InteriorBegin = 0;
    std::int64_t InteriorEnd = 0;
    std::int64_t OutlineEnd = 0;
  };

  // True when the box [left, right) x [top, bottom) overlaps an excluded
  // rectangle (or the edge of an empty one: a harmless false alarm).
  bool TouchesExcluded(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) const {
    for (const TRect& rect : excluded_)
      if (left < rect.Right && rect.Left < right && top < rect.Bottom && rect.Top < bottom)
        return true;
    return false;
  }
  // True when the box lies inside the image and touches no excluded rectangle:
  // then a mark inside it may be written without per-pixel checks.
  bool IsClear(const TRect& box) const {
    return BoxIsClear(box.Left, box.Top, box.Right, box.Bottom);
  }
  bool BoxIsClear(std::int64_t left, std::int64_t top, std::int64_t right,
                  std::int64_t bottom) const {
    return left >= 0 && top >= 0 && right <= width_ && bottom <= height_ &&
           !TouchesExcluded(static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                            static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom));
  }
  // Adds a non-empty box, already clipped to the image, to the dirty region.
  void MarkDirty(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    dirty_.Add({static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)});
  }
  // Fills [xBegin, xEnd) on row y, clipped to the image and around the
  // excluded rectangles from index firstRect on.
  void FillSpan(std::int64_t y, std::int64_t xBegin, std::int64_t xEnd, TColor colour,
                std::size_t firstRect = 0);

  // Pixel-index offsets of the steps of every short line, for the current width.
  void BuildShortSteps();
  bool LineIsClear(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const;
  void LineDirect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
  // LineDirect's pixels without the dirty mark: a solid one-pixel line of
  // at most ShortReach steps each way from the short-step table (the
  // pointers of a chain), any other by the stepping loop.
  static bool IsShort(std::int32_t dx, std::int32_t dy) {
    return dx >= -ShortReach && dx <= ShortReach && dy >= -ShortReach && dy <= ShortReach;
  }
  static std::size_t ShortEntry(std::int32_t dx, std::int32_t dy) {
    return static_cast<std::size_t>((dy + ShortReach) * (2 * ShortReach + 1) + dx + ShortReach);
  }
  void WriteDirect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    const std::int32_t dx = x1 - x0, dy = y1 - y0;
    if (Pen.Width >= 2 || Pen.Style != psSolid || !IsShort(dx, dy))
      return WriteStepped(x0, y0, x1, y1);
    WriteShort(x0, y0, ShortEntry(dx, dy), Pen.Color);
  }
  // The colour comes as a value: a store into the pixels could otherwise
  // change Pen.Color for all the compiler knows, and it would be read again
  // for every pixel.
  void WriteShort(std::int32_t x0, std::int32_t y0, std::size_t entry, TColor colour) {
    std::uint32_t* const start = pixels_.data() + static_cast<std::ptrdiff_t>(y0) * width_ + x0;
    const std::ptrdiff_t* offsets = shortSteps_.data() + entry * ShortReach;
#pragma GCC unroll 8  // a straight run of stores, no loop counter
    for (std::int32_t i = 0; i < ShortReach; ++i) start[offsets[i]] = colour;
  }
  void WriteStepped(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
  template <bool Wide, bool Dashed>
  void WriteSteps(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
  void LineChecked(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

  static TMaskRow MaskRow(std::int64_t w, std::int64_t h, std::int64_t r);
  const std::vector<TMaskRow>& EllipseMask(std::int32_t width, std::int32_t height);
  void EllipseFast(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void EllipseChecked(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<TRect> excluded_;
  TPoint penPos_;
  TDirtyRegion dirty_;
  // Dash-dot pattern position: line steps since the last MoveTo, mod the period.
  std::uint32_t dashCounter_ = 0;
  std::vector<std::ptrdiff_t> shortSteps_;  // see BuildShortSteps
  // Mask of the last small ellipse box size drawn.
  std::int32_t maskWidth_ = 0;
  std::int32_t maskHeight_ = 0;
  std::vector<TMaskRow> mask_;
  TRect maskBounds_;  // the mask's non-empty rows and columns, relative to the box
};

}  // namespace platform
