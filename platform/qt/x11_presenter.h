// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

class QWindow;

namespace platform::qt {

// Puts pixels into a top-level X11 window from a shared-memory image of its
// own, past Qt's backing store. Before Qt paints where it flushed last, its
// store waits for a round trip to the X server, so that the server is not
// reading the memory being written; a tick paints where the last one
// flushed, so it paid that wait, two wake-ups of each side, every 100 ms.
// Here the wait is asked for at once after a put and looked at only before
// the next write: 100 ms later the answer has long come.
class TX11Presenter {
 public:
  // Null where the window is not on X11, or where the server cannot share
  // memory with this process (a remote display) or stores pixels otherwise
  // than as 0x00RRGGBB in 32 bits: Qt's own way serves there.
  static std::unique_ptr<TX11Presenter> For(QWindow& window);
  ~TX11Presenter();
  TX11Presenter(const TX11Presenter&) = delete;
  TX11Presenter& operator=(const TX11Presenter&) = delete;

  // The image of the window's device pixels, rows Stride() pixels apart, to
  // write into until the next Put. Waits first until the server has read
  // all that the last put sent. Null if no image of that size can be had.
  std::uint32_t* BeginWrite(QSize windowPixels);
  std::int32_t Stride() const;
  // Shows those rectangles of the image (device pixels of the window,
  // inside the size of the last BeginWrite) in the window.
  void Put(const std::vector<QRect>& rects);

  // Enlarging by a whole factor on the server, where it has RENDER: the
  // canvas's pixels go to a pixmap of the canvas's size, and RENDER's
  // nearest filter fills the window's pixels from it. Nine times fewer
  // pixels to write and to send at 3x.
  bool EnlargesOnServer() const;
  // The image of the canvas's pixels (rows as wide as the canvas); waits as
  // BeginWrite does. Null if none can be had.
  std::uint32_t* BeginWriteCanvas(QSize canvasPixels);
  // Sends those canvas rectangles of the image to the pixmap, then fills the
  // window's rectangles (device pixels, inside the picture) from it,
  // enlarged `factor` times, the picture's top left at `origin`.
  void PutEnlarged(const std::vector<QRect>& canvasRects, int factor, QPoint origin,
                   const std::vector<QRect>& windowRects);

 private:
  struct TConnection;
  explicit TX11Presenter(std::unique_ptr<TConnection> connection);
  void AwaitServerRead();
  void AskForAnswer();
  bool FitPixmap(QSize canvasPixels, int factor);

  std::unique_ptr<TConnection> x_;
};

}  // namespace platform::qt
