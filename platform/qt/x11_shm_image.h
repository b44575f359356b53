// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QSize>
#include <cstdint>

namespace platform::qt {

// 32-bit pixels in SysV shared memory that the X server has attached too.
// The owner makes sure that the server has read all it was sent from the
// image before it is written again, resized or released.
class TX11ShmImage {
 public:
  TX11ShmImage() = default;
  TX11ShmImage(const TX11ShmImage&) = delete;
  TX11ShmImage& operator=(const TX11ShmImage&) = delete;
  ~TX11ShmImage();

  // Keeps the pixels if the size is the same; else a new segment. False,
  // and no image, where none can be had (too large, no shared memory left,
  // or the server cannot attach it).
  bool Fit(xcb_connection_t* connection, QSize size);
  void Release();

  std::uint32_t* Pixels() const { return pixels_; }
  QSize Size() const { return size_; }
  xcb_shm_seg_t Segment() const { return segment_; }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_shm_seg_t segment_ = 0;
  std::uint32_t* pixels_ = nullptr;
  QSize size_;
};

}  // namespace platform::qt
