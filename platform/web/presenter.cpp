// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/presenter.h"

#include "platform/web/canvas_packet.h"

namespace platform::web {

std::uint32_t* TPresenter::PacketBuffer(std::size_t words) {
  packet_.assign(words, 0);
  return packet_.data();
}

// The shown image looks at the packet's rectangles only: they are what
// changed, unlike the mirror's dirty region, which joins them.
const std::vector<TRect>& TPresenter::Show() {
  copied_.clear();
  if (!packet_.empty()) UnpackCanvasRects(packet_, mirror_, copied_);
  packet_.clear();
  return image_.Update(mirror_, copied_);
}

}  // namespace platform::web
