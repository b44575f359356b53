// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/presenter.h"

#include "platform/display/map_compose.h"
#include "platform/web/canvas_packet.h"

namespace platform::web {

// The page writes all of the packet: the buffer only grows, and is not
// cleared before (a tick's packet is some hundred kilobytes).
std::uint32_t* TPresenter::PacketBuffer(std::size_t words) {
  if (packet_.size() < words) packet_.resize(words);
  packetWords_ = words;
  return packet_.data();
}

std::uint32_t* TPresenter::UnderlayPacketBuffer(std::size_t words) {
  if (underlayPacket_.size() < words) underlayPacket_.resize(words);
  underlayWords_ = words;
  return underlayPacket_.data();
}

// The shown image looks at the packet's rectangles only (what the page's
// program drew, and where the picture under it changed); its tracker finds
// the pixels among them that changed.
const std::vector<TRect>& TPresenter::Show() {
  copied_.clear();
  if (packetWords_ > 0) UnpackCanvasRects(std::span(packet_).first(packetWords_), mirror_, copied_);
  packetWords_ = 0;
  if (underlayWords_ > 0) {
    const bool wasShown = underlay_.Width() > 0;
    underlayCopied_.clear();
    if (UnpackCanvasRects(std::span(underlayPacket_).first(underlayWords_), underlay_,
                          underlayCopied_)) {
      const bool shown = underlay_.Width() > 0;
      if (shown != wasShown) underlayCopied_ = {{0, 0, mirror_.Width(), mirror_.Height()}};
      copied_.insert(copied_.end(), underlayCopied_.begin(), underlayCopied_.end());
    }
    underlayWords_ = 0;
  }
  return image_.Update(Composed(), copied_);
}

// The mirror where no underlay of its size is shown; else the mirror over
// it, composed again within the rectangles just copied (all of it after a
// new size).
const TCanvas& TPresenter::Composed() {
  const std::int32_t width = mirror_.Width(), height = mirror_.Height();
  if (underlay_.Width() != width || underlay_.Height() != height || width == 0) return mirror_;
  ComposeOverMap(mirror_, underlay_.Bits(), copied_, composed_);
  return composed_;
}

}  // namespace platform::web
