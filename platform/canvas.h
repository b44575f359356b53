#pragma once

#include <cstdint>
#include <vector>

#include "platform/tcolor.h"
#include "platform/tpoint.h"

namespace platform {

enum TPenStyle : std::uint8_t { psSolid, psDashDot };

// The canvas's one pen; it keeps its settings from call to call. Mode is
// always copy: every pixel drawn replaces the pixel below.
struct TPen {
  TColor Color = clBlack;
  std::int32_t Width = 1;  // 1 or 2
  TPenStyle Style = psSolid;
};

// Half-open rectangle: Left <= x < Right, Top <= y < Bottom.
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Software raster of the drawing area: a 32-bit RGB image (0x00RRGGBB per
// pixel, rows top to bottom) with the pixel rules the programs rely on.
class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(std::int32_t width, std::int32_t height);

  TPen Pen;
  // The brush is solid white and nothing changes it.
  static constexpr TColor BrushColor = clWhite;

  void MoveTo(std::int32_t x, std::int32_t y);
  // Line in the pen from the current position to (x, y). Width 1 sets the
  // start pixel and leaves out the end pixel. The current position becomes (x, y).
  void LineTo(std::int32_t x, std::int32_t y);
  // Ellipse inscribed in the box [x1, x2) x [y1, y2): outline in the pen
  // colour, inside filled with the brush.
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Rectangle [x1, x2) x [y1, y2): outline in the pen colour, inside brush.
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

  TPoint PenPos() const { return penPos_; }

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Keeps the pixels at the top left, fills new area white.
  void Resize(std::int32_t width, std::int32_t height);

  // Pixel read-back; outside the image answers clWhite.
  TColor Pixel(std::int32_t x, std::int32_t y) const;
  const std::uint32_t* Bits() const { return pixels_.data(); }

  // Areas covered by visible child controls: nothing is drawn inside them
  // while they are registered.
  void SetExcludedRects(std::vector<TRect> rects);
  const std::vector<TRect>& ExcludedRects() const { return excluded_; }

  // The union of everything drawn since the last call, clipped to the image;
  // the window host copies this area to the screen.
  TRect TakeDirtyRect();

 private:
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<TRect> excluded_;
  TPoint penPos_;
  TRect dirty_;
  std::uint32_t dashCounter_ = 0;
  // private helpers are free to grow in canvas.cpp
  friend class TCanvasRaster;
};

}  // namespace platform
