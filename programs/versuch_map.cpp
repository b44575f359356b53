// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The window base's intensity map under the canvas: computed for the source
// and the grating of the scene, in the host's idle steps, shown while the
// map is on.
#include "programs/program_window.h"

namespace programs {

namespace {

// Work units of one step (TIntensityMap::Step): well under a millisecond,
// so that a host's time budget is kept to a fraction of it.
constexpr std::int64_t StepBudget = 20000;

}  // namespace

bool TProgramWindow::MapWanted() const {
  return versuch_.IntensityShown && Scene.IsReset &&
         Scene.ZeigerTable[0].Kind == core::TZeigerKind::Source;
}

platform::TUnderlay TProgramWindow::Underlay() const {
  const bool shown = MapWanted() && map_.Width() == ClientWidth() &&
                     map_.Height() == ClientHeight() && map_.Width() > 0;
  return {shown, map_.Width(), map_.Height(), shown ? map_.ShadeRow(0) : nullptr, map_.Level()};
}

// Only tells the host: the map starts again in its next step.
void TProgramWindow::RestartMapIfMoved() {
  if (!MapWanted()) return;
  if (!map_.Matches(Scene.Model, Scene.Gitter, Scene.ZeigerTable[0].Position, ClientWidth(),
                    ClientHeight()))
    UnderlayChanged({0, 0, ClientWidth(), ClientHeight()});
}

bool TProgramWindow::StepUnderlay() {
  if (!MapWanted()) return false;
  const core::TPoint source = Scene.ZeigerTable[0].Position;
  if (!map_.Matches(Scene.Model, Scene.Gitter, source, ClientWidth(), ClientHeight())) {
    map_.Start(Scene.Model, Scene.Gitter, source, ClientWidth(), ClientHeight());
    UnderlayChanged({0, 0, ClientWidth(), ClientHeight()});  // white until computed
  }
  const bool done = map_.Step(StepBudget);
  for (const platform::TRect& rect : map_.ChangedRects()) UnderlayChanged(rect);
  return !done;
}

}  // namespace programs
