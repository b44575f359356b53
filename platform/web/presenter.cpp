// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/presenter.h"

#include "platform/web/canvas_packet.h"

namespace platform::web {

std::uint32_t* TPresenter::PacketBuffer(std::size_t words) {
  packet_.assign(words, 0);
  return packet_.data();
}

const std::vector<TRect>& TPresenter::Show() {
  if (!packet_.empty()) UnpackCanvasRects(packet_, mirror_);
  packet_.clear();
  return image_.Update(mirror_, mirror_.TakeDirtyRects());
}

}  // namespace platform::web
