// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/canvas_view.h"

#include <algorithm>
#include <utility>

#include "platform/display/zoom.h"

namespace platform::win32 {

// Keeps an enlarged copy of a form's canvas in a DIB section and converts between canvas and
// client coordinates. TakeChanges scales the canvas parts that the tracker names into the DIB and
// returns their client rectangles; Paint only copies pixels that are already there. Both start
// with MakeSurface, which replaces the DIB when its size no longer matches canvas and zoom.
// Painting and both coordinate conversions go through Offset, so they agree on where the picture
// lies.
TCanvasView::TCanvasView(TForm& form, int quarters)
    : form_(form), quarters_(std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters)) {
  memoryDc_ = CreateCompatibleDC(nullptr);
}

TCanvasView::~TCanvasView() {
  // GDI does not delete a bitmap that is still selected into a device context, so the context's
  // first bitmap goes back in before ours is deleted.
  if (oldBitmap_) SelectObject(memoryDc_, oldBitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  DeleteDC(memoryDc_);
}

void TCanvasView::SetQuarters(int quarters) {
  quarters_ = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  // The DIB's size alone does not reveal a new zoom: 1000 canvas pixels at 1x and 500 at 2x both
  // show as 1000, and MakeSurface would keep the old picture.
  changes_.Reset();
}

void TCanvasView::FitCanvas(std::int32_t clientWidth, std::int32_t clientHeight) {
  // Stored even for a fixed canvas, because Offset centres the picture in this size.
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  if (fixed_) return;
  // Rounds down to whole canvas pixels: at 1.5x (6 quarters) a client width of 1000 gives 1000 * 4
  // / 6 = 666.
  const std::int32_t w = clientWidth * QuartersPerWhole / quarters_;
  const std::int32_t h = clientHeight * QuartersPerWhole / quarters_;
  if (w != form_.Canvas.Width() || h != form_.Canvas.Height()) form_.SetClientSize(w, h);
}

// A new surface of the shown size; the tracker then names all of the canvas.
void TCanvasView::MakeSurface() {
  const std::int32_t w = ShownLength(form_.Canvas.Width(), quarters_);
  const std::int32_t h = ShownLength(form_.Canvas.Height(), quarters_);
  if (bitmap_ && w == width_ && h == height_) return;
  if (oldBitmap_) SelectObject(memoryDc_, std::exchange(oldBitmap_, nullptr));
  if (bitmap_) DeleteObject(std::exchange(bitmap_, nullptr));
  // The pixel memory went with the bitmap. Null tells TakeChanges and Paint that there is no
  // surface, and a later MakeSurface tries again.
  pixels_ = nullptr;
  width_ = w;
  height_ = h;
  changes_.Reset();
  if (w <= 0 || h <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // top-down rows, as the canvas holds them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;  // 0x00RRGGBB words: the canvas's order
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(memoryDc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) return;
  pixels_ = static_cast<std::uint32_t*>(bits);
  oldBitmap_ = SelectObject(memoryDc_, bitmap_);
}

void TCanvasView::WriteShown(const TRect& shown) {
  const TCanvas& canvas = form_.Canvas;
  const TImageIn image{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
  // Rows of 32-bit pixels need no padding, so width_ is also the row stride. The caller has
  // already cut the rectangle to the DIB.
  std::uint32_t* out = pixels_ + static_cast<std::ptrdiff_t>(shown.Top) * width_ + shown.Left;
  ScaleRectAs<TPixelOrder::Xrgb>(image, quarters_, shown, out, width_);
}

std::vector<RECT> TCanvasView::TakeChanges() {
  MakeSurface();
  std::vector<RECT> result;
  TCanvas& canvas = form_.Canvas;
  if (!pixels_) {
    // Taken and dropped: MakeSurface has reset the tracker, so a later surface is written whole
    // anyway.
    canvas.TakeDirtyRects();
    return result;
  }
  // A rectangle costs a GDI call: at small zooms fewer, larger ones.
  const std::int64_t slack = 256 * QuartersPerWhole * QuartersPerWhole / (quarters_ * quarters_);
  // The slack shrinks with the square of the zoom: 256 at 1x, 64 at 2x, 16 at 4x.
  std::vector<TRect> changed = changes_.TakeChanged(canvas, canvas.TakeDirtyRects(), slack);
  JoinNearRects(changed, slack);
  for (const TRect& rect : changed) {
    TRect shown = ShownRectOf(rect, quarters_);
    shown.Right = std::min(shown.Right, width_);
    shown.Bottom = std::min(shown.Bottom, height_);
    if (shown.IsEmpty()) continue;
    WriteShown(shown);
    const POINT o = Offset();
    result.push_back({shown.Left + o.x, shown.Top + o.y, shown.Right + o.x, shown.Bottom + o.y});
  }
  return result;
}

POINT TCanvasView::Offset() const {
  if (!fixed_) return {0, 0};
  const std::int32_t w = ShownLength(form_.Canvas.Width(), quarters_);
  const std::int32_t h = ShownLength(form_.Canvas.Height(), quarters_);
  // A shown width of 400 in a client width of 1000 starts at 300; a picture larger than the client
  // area starts at 0 and is cut at the right and bottom.
  return {std::max(0, (clientWidth_ - w) / 2), std::max(0, (clientHeight_ - h) / 2)};
}

void TCanvasView::Paint(HDC dc, const RECT& area) {
  MakeSurface();
  const POINT o = Offset();
  const RECT picture{o.x, o.y, o.x + width_, o.y + height_};
  RECT inside{};
  if (pixels_ && IntersectRect(&inside, &area, &picture))
    BitBlt(dc, inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top,
           memoryDc_, inside.left - o.x, inside.top - o.y, SRCCOPY);
  // White beyond the picture: around a centred one, and the part of a
  // pixel row that no whole canvas pixel fills.
  const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // Above, below, left, right. The side parts keep to the picture's height, so no pixel is filled
  // twice; a part that lies outside the area comes out inverted and counts as empty.
  const RECT beyond[] = {
      {area.left, area.top, area.right, std::min(area.bottom, picture.top)},
      {area.left, std::max(area.top, picture.bottom), area.right, area.bottom},
      {area.left, std::max(area.top, picture.top), std::min(area.right, picture.left),
       std::min(area.bottom, picture.bottom)},
      {std::max(area.left, picture.right), std::max(area.top, picture.top), area.right,
       std::min(area.bottom, picture.bottom)}};
  for (const RECT& part : beyond)
    if (!IsRectEmpty(&part)) FillRect(dc, &part, white);
}

RECT TCanvasView::ToClient(const TRect& canvasRect) const {
  const TRect s = ShownRectOf(canvasRect, quarters_);
  const POINT o = Offset();
  return {s.Left + o.x, s.Top + o.y, s.Right + o.x, s.Bottom + o.y};
}

TPoint TCanvasView::CanvasPointAt(std::int32_t clientX, std::int32_t clientY) const {
  // Nothing is clamped here: with an offset of 300, a client x of 250 goes on as -50.
  const POINT o = Offset();
  return {CanvasPixelAt(clientX - o.x, quarters_), CanvasPixelAt(clientY - o.y, quarters_)};
}

}  // namespace platform::win32
