// SPDX-License-Identifier: GPL-3.0-or-later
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
  // all that the last Put sent. Null if no image of that size can be had.
  std::uint32_t* BeginWrite(QSize windowPixels);
  std::int32_t Stride() const { return size_.width(); }
  // Shows those rectangles of the image (device pixels of the window,
  // inside the size of the last BeginWrite) in the window.
  void Put(const std::vector<QRect>& rects);

 private:
  struct TConnection;
  explicit TX11Presenter(std::unique_ptr<TConnection> connection);
  bool Allocate(QSize size);
  void Release();
  void AwaitServerRead();

  std::unique_ptr<TConnection> x_;
  QSize size_;
  std::uint32_t* pixels_ = nullptr;
};

}  // namespace platform::qt
