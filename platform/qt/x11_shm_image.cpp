// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/x11_shm_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

namespace platform::qt {

TX11ShmImage::~TX11ShmImage() {
  Release();
}

// X requests carry 16-bit sizes; nothing larger has an image here.
bool TX11ShmImage::Fit(xcb_connection_t* connection, QSize size) {
  if (pixels_ && size == size_) return true;
  Release();
  if (size.isEmpty() || size.width() > 32767 || size.height() > 32767) return false;
  const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id == -1) return false;
  void* memory = shmat(id, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return false;
  }
  const xcb_shm_seg_t segment = xcb_generate_id(connection);
  xcb_generic_error_t* error = xcb_request_check(
      connection, xcb_shm_attach_checked(connection, segment, static_cast<std::uint32_t>(id), 0));
  // Gone once both sides have let go of it, also if this process ends first.
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    std::free(error);
    shmdt(memory);
    return false;
  }
  connection_ = connection;
  segment_ = segment;
  pixels_ = static_cast<std::uint32_t*>(memory);
  size_ = size;
  return true;
}

void TX11ShmImage::Release() {
  if (!pixels_) return;
  if (!xcb_connection_has_error(connection_)) xcb_shm_detach(connection_, segment_);
  shmdt(pixels_);
  pixels_ = nullptr;
  size_ = QSize();
}

}  // namespace platform::qt
