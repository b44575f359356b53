// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// A form window's tool panel and the picture under its canvas: the shades
// composed only where the canvas or the underlay changed, the underlay's
// steps run from a timer of the shortest period, a few milliseconds per
// round, so that a tick or an input waiting behind them is not held up.
#include <cstdio>

#include "platform/win32/event_trace.h"
#include "platform/win32/form_window.h"

namespace platform::win32 {

namespace {

// The time one round of steps may take: a tick or an input waiting behind
// it starts at most this late.
constexpr double StepBudgetMs = 4.0;

LONGLONG Now() {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

double MillisecondsSince(LONGLONG start) {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(Now() - start) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

void TFormWindow::InstallVersuch(bool openAtStart) {
  panel_ = dynamic_cast<TPanelExchange*>(&form_);
  if (!panel_) return;
  view_->SetUnderlaySource(panel_);
  versuch_ = std::make_unique<TVersuchWindow>(*this, *panel_);
  // Posted: shown once the main window's activation is over, so that the
  // tool window's own activation is not undone by it.
  if (openAtStart)
    AfterFirstActivation([this] { PostMessageW(window_, ShowVersuchMessage, 0, 0); });
}

void TFormWindow::PanelChanged() {
  if (versuch_) versuch_->Sync();
}

// The form's underlay changed in rect (canvas pixels): shown with the next
// paint, and its computation goes on in idle time.
void TFormWindow::UnderlayChanged(const TRect& rect) {
  if (!panel_) return;
  view_->UnderlayChanged(rect);
  ShowCanvasChanges(false);
  if (underlaySteps_) return;
  underlaySteps_ = true;
  stepsSince_ = Now();
  reportedLevel_ = 0;
  SetTimer(window_, UnderlayStepTimerId, USER_TIMER_MINIMUM, nullptr);
}

// The times from the request to the coarse and to the full picture go to
// the event trace, as "map-level-1 12.3" (milliseconds).
void TFormWindow::RunUnderlaySteps() {
  const LONGLONG start = Now();
  bool more = true;
  while (more && MillisecondsSince(start) < StepBudgetMs) more = panel_->StepUnderlay();
  ShowCanvasChanges(false);
  const TUnderlay underlay = panel_->Underlay();
  if (underlay.Level < reportedLevel_) {  // started again meanwhile
    reportedLevel_ = underlay.Level;
    stepsSince_ = Now();
  }
  for (int level = reportedLevel_ + 1; underlay.Shown && level <= underlay.Level; ++level) {
    char event[48];
    std::snprintf(event, sizeof event, "map-level-%d %.1f", level, MillisecondsSince(stepsSince_));
    TraceEvent(event);
    reportedLevel_ = level;
  }
  if (more) return;
  KillTimer(window_, UnderlayStepTimerId);
  underlaySteps_ = false;
}

}  // namespace platform::win32
