// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's picture under the canvas: composed where the canvas or the
// underlay changed, into a canvas of its own for the page's shown image;
// for the worker, sent beside the canvas's packets for it to compose.
#include <chrono>

#include "platform/display/map_compose.h"
#include "platform/forms/panel.h"
#include "platform/web/canvas_packet.h"
#include "platform/web/web_backend.h"

namespace platform::web {

const TCanvas& TWebBackend::ShownCanvas(const std::vector<TRect>& rects) {
  const TCanvas& canvas = form_->Canvas;
  const auto* exchange = dynamic_cast<const TPanelExchange*>(form_);
  const TUnderlay underlay = exchange ? exchange->Underlay() : TUnderlay{};
  const std::int32_t width = canvas.Width(), height = canvas.Height();
  if (!underlay.Shown || underlay.Width != width || underlay.Height != height) return canvas;
  ComposeOverMap(canvas, underlay.Shades, rects, composed_);
  return composed_;
}

const std::uint32_t* TWebBackend::ShownShades() const {
  const auto* exchange = dynamic_cast<const TPanelExchange*>(form_);
  const TUnderlay underlay = exchange ? exchange->Underlay() : TUnderlay{};
  const bool fits = underlay.Shown && underlay.Width == form_->Canvas.Width() &&
                    underlay.Height == form_->Canvas.Height();
  return fits ? underlay.Shades : nullptr;
}

// A worker composes the map from the underlay packets itself, so there the
// canvas's pixels under a changed part of the map need not go again.
void TWebBackend::UnderlayChanged(TForm&, const TRect& rect) {
  if (!WorkerShows()) notShown_.Add(rect);
  underlayNotSent_.Add(rect);
  underlaySteps_ = true;
}

// The worker composes the map itself, so that the page's thread only copies
// the canvas's drawn parts at a tick, as without a map.
void TWebBackend::PackUnderlayChanges() {
  underlayPacket_.clear();
  const std::int32_t width = form_->Canvas.Width(), height = form_->Canvas.Height();
  const std::uint32_t* shades = ShownShades();
  const bool shown = shades != nullptr;
  const bool anew =
      shown != underlaySent_ || width != underlaySentWidth_ || height != underlaySentHeight_;
  std::vector<TRect> rects = underlayNotSent_.Take(width, height);
  if (!anew && (!shown || rects.empty())) return;
  underlaySent_ = shown;
  underlaySentWidth_ = width;
  underlaySentHeight_ = height;
  if (!shown) {
    PackImageRects({nullptr, 0, 0, 0}, {}, underlayPacket_);
    return;
  }
  if (anew) rects = {{0, 0, width, height}};
  PackImageRects({shades, width, height, width}, rects, underlayPacket_);
}

bool TWebBackend::StepUnderlay(double budgetMs) {
  auto* exchange = dynamic_cast<TPanelExchange*>(form_);
  if (!exchange) return underlaySteps_ = false;
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
  bool more = true;
  while (more && Clock::now() < end) more = exchange->StepUnderlay();
  underlaySteps_ = more;
  return more;
}

}  // namespace platform::web
