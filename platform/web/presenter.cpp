// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/presenter.h"

#include "platform/web/canvas_packet.h"

namespace platform::web {

// The page writes all of the packet: the buffer only grows, and is not
// cleared before (a tick's packet is some hundred kilobytes).
std::uint32_t* TPresenter::PacketBuffer(std::size_t words) {
  if (packet_.size() < words) packet_.resize(words);
  packetWords_ = words;
  return packet_.data();
}

// The shown image looks at the packet's rectangles only (what the page's
// program drew); its tracker finds the pixels among them that changed.
const std::vector<TRect>& TPresenter::Show() {
  copied_.clear();
  if (packetWords_ > 0) UnpackCanvasRects(std::span(packet_).first(packetWords_), mirror_, copied_);
  packetWords_ = 0;
  return image_.Update(mirror_, copied_);
}

}  // namespace platform::web
