// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/web/shown_image.h"

namespace platform::web {

// The page's picture in a worker beside the page: a mirror of the program's
// canvas, kept up to date from the packets the page sends (canvas_packet.h),
// and the shown image scaled from it, so that the page's own thread neither
// scales nor puts pixels on the screen.
class TPresenter {
 public:
  // Room for a packet of this many words; the next Show reads it.
  std::uint32_t* PacketBuffer(std::size_t words);
  // The same for a packet of the picture under the canvas (its changed
  // parts; 0 x 0: none is shown), which Show composes under the mirror.
  std::uint32_t* UnderlayPacketBuffer(std::size_t words);
  // Takes the packet (if one was written) into the mirror and brings the
  // shown image up to it. Returns the shown rectangles to put again. A
  // malformed packet changes nothing.
  const std::vector<TRect>& Show();
  // A new zoom (quarter steps): the next Show scales all of the mirror.
  void SetZoom(int quarters) { image_.SetZoom(quarters); }
  // The worker's canvas is all white now: the next Show puts what differs.
  void Cleared() { image_.ClearedToWhite(); }
  const TShownImage& Image() const { return image_; }

 private:
  std::vector<std::uint32_t> packet_;  // its first packetWords_ hold the packet
  std::size_t packetWords_ = 0;
  std::vector<TRect> copied_;  // the rectangles of the last packet
  TCanvas mirror_;
  // The picture under the canvas, and the mirror composed over it.
  std::vector<std::uint32_t> underlayPacket_;
  std::size_t underlayWords_ = 0;
  TCanvas underlay_;
  TCanvas composed_;
  std::vector<TRect> underlayCopied_;
  const TCanvas& Composed();
  TShownImage image_;
};

}  // namespace platform::web
