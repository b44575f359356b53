// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The drawing area's picture under the canvas: the canvas's pixels over the
// form's underlay, composed only where either changed, and the underlay's
// steps run while the event loop is idle.
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "platform/display/map_compose.h"
#include "platform/qt/drawing_area.h"
#include "platform/qt/event_trace.h"

namespace platform::qt {

namespace {

// The time an idle round of steps may take: short enough that a tick or an
// input waiting behind it starts at most this late.
constexpr qint64 StepBudgetNs = 4'000'000;

}  // namespace

TImageIn TDrawingArea::Picture() const {
  const TCanvas& canvas = form_.Canvas;
  if (underlayShown_ && composed_.size() == std::size_t(canvas.Width()) * canvas.Height())
    return {composed_.data(), canvas.Width(), canvas.Height(), canvas.Width()};
  return {canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
}

void TDrawingArea::ComposeUnderlay(const std::vector<TRect>& canvasRects) {
  if (!underlayShown_) return;
  const TCanvas& canvas = form_.Canvas;
  const TImageIn in{canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()};
  const TUnderlay underlay = panel_->Underlay();
  const std::size_t size = std::size_t(canvas.Width()) * canvas.Height();
  if (underlay.Width != in.Width || underlay.Height != in.Height) return;
  auto compose = [&](const TRect& rect) {
    const TRect r = IntersectionOf(rect, {0, 0, in.Width, in.Height});
    if (r.IsEmpty()) return;
    ComposeMapUnderCanvas({in.Bits, in.Width}, {underlay.Shades, in.Width}, r,
                          {composed_.data(), in.Width});
    pixelCounts_.Composed += AreaOf(r);
  };
  if (composed_.size() != size) {  // a new canvas size: all of it
    composed_.assign(size, 0);
    compose({0, 0, in.Width, in.Height});
    return;
  }
  for (const TRect& rect : canvasRects) compose(rect);
}

void TDrawingArea::WriteShownRows(const TRect& rect, std::uint32_t* out, std::int32_t stride) {
  const TCanvas& canvas = form_.Canvas;
  const TUnderlay underlay = underlayShown_ ? panel_->Underlay() : TUnderlay{};
  const std::int32_t width = canvas.Width();
  const TRect local{0, 0, rect.Right - rect.Left, rect.Bottom - rect.Top};
  const std::ptrdiff_t at = std::ptrdiff_t{rect.Top} * width + rect.Left;
  if (underlay.Shown && underlay.Width == width && underlay.Height == canvas.Height()) {
    ComposeMapUnderCanvas({canvas.Bits() + at, width}, {underlay.Shades + at, width}, local,
                          {out, stride});
    pixelCounts_.Composed += AreaOf(local);
    return;
  }
  for (std::int32_t y = 0; y < local.Bottom; ++y)
    std::memcpy(out + std::ptrdiff_t{y} * stride, canvas.Bits() + at + std::ptrdiff_t{y} * width,
                std::size_t(local.Right) * sizeof(std::uint32_t));
  pixelCounts_.Copied += AreaOf(local);
}

void TDrawingArea::UnderlayChanged(const TRect& rect) {
  if (!panel_) return;
  const bool shown = panel_->Underlay().Shown;
  if (shown != underlayShown_) composed_.clear();  // composed afresh below
  underlayShown_ = shown;
  ComposeUnderlay({rect});
  update(ToLogical(rect));
  if (!underlaySteps_) {
    underlaySteps_ = new QTimer(this);
    underlaySteps_->setInterval(0);  // whenever the event loop has nothing else to do
    connect(underlaySteps_, &QTimer::timeout, this, [this] { RunUnderlaySteps(); });
  }
  if (!underlaySteps_->isActive()) {
    stepsSince_.start();
    reportedLevel_ = 0;
  }
  underlaySteps_->start();
}

// The times from the request to the coarse and to the full picture go to
// the opt-in event trace, as "map-level-1 12.3" (milliseconds).
void TDrawingArea::RunUnderlaySteps() {
  QElapsedTimer clock;
  clock.start();
  bool more = true;
  while (more && clock.nsecsElapsed() < StepBudgetNs) more = panel_->StepUnderlay();
  const TUnderlay underlay = panel_->Underlay();
  if (underlay.Level < reportedLevel_) {  // started again meanwhile
    reportedLevel_ = underlay.Level;
    stepsSince_.start();
  }
  for (int level = reportedLevel_ + 1; underlay.Shown && level <= underlay.Level; ++level) {
    char event[48];
    std::snprintf(event, sizeof event, "map-level-%d %.1f", level,
                  static_cast<double>(stepsSince_.nsecsElapsed()) / 1e6);
    TraceEvent(event);
    reportedLevel_ = level;
  }
  if (!more) underlaySteps_->stop();
}

}  // namespace platform::qt
