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
  std::vector<TRect> parts = copied_;
  if (composed_.Width() != width || composed_.Height() != height) {
    composed_.Resize(width, height);
    parts = {{0, 0, width, height}};
  }
  std::vector<std::uint32_t> pixels;
  for (const TRect& rect : parts) {
    const TRect r = IntersectionOf(rect, {0, 0, width, height});
    if (r.IsEmpty()) continue;
    const std::ptrdiff_t at = std::ptrdiff_t{r.Top} * width + r.Left;
    const TRect local{0, 0, r.Right - r.Left, r.Bottom - r.Top};
    pixels.resize(static_cast<std::size_t>(AreaOf(r)));
    ComposeMapUnderCanvas({mirror_.Bits() + at, width}, {underlay_.Bits() + at, width}, local,
                          {pixels.data(), local.Right});
    composed_.CopyIn(r, pixels);
  }
  return composed_;
}

}  // namespace platform::web
