// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/change_tracker.h"
#include "platform/forms/forms.h"
// after the form model
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The form's canvas as the window shows it: a top-down 32-bit DIB section
// that holds the picture enlarged by the zoom, written only where the
// canvas's pixels changed, and copied to the window by BitBlt.
class TCanvasView {
 public:
  TCanvasView(TForm& form, int quarters);
  ~TCanvasView();
  TCanvasView(const TCanvasView&) = delete;
  TCanvasView& operator=(const TCanvasView&) = delete;

  int Quarters() const { return quarters_; }
  void SetQuarters(int quarters);
  // A fixed canvas keeps its size when the client area changes (full
  // screen); the picture is then centred in it.
  void SetFixed(bool fixed) { fixed_ = fixed; }

  // The canvas holds the whole canvas pixels that fit into the client area,
  // unless it is fixed.
  void FitCanvas(std::int32_t clientWidth, std::int32_t clientHeight);

  // Writes what the canvas drew since the last call into the DIB and
  // returns the client rectangles that now differ from the screen.
  std::vector<RECT> TakeChanges();
  // Copies the DIB under `area` to the device context; white beyond it.
  void Paint(HDC dc, const RECT& area);

  // Canvas rectangles <-> the client pixels that show them.
  RECT ToClient(const TRect& canvasRect) const;
  TPoint CanvasPointAt(std::int32_t clientX, std::int32_t clientY) const;

 private:
  void MakeSurface();
  void WriteShown(const TRect& shown);

  POINT Offset() const;  // of the picture in the client area

  TForm& form_;
  int quarters_;
  bool fixed_ = false;
  std::int32_t clientWidth_ = 0, clientHeight_ = 0;
  TChangeTracker changes_;
  HBITMAP bitmap_ = nullptr;
  HDC memoryDc_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  std::int32_t width_ = 0, height_ = 0;  // the DIB's size: the shown picture
};

}  // namespace platform::win32
