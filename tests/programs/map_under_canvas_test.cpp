// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The map under a live drawing, shown the way a host shows it: after every
// event only the rectangles that the canvas or the map changed are composed
// again. The shown picture must then be what composing everything would
// give, and the canvas must be the one a session without the map draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/animation.h"
#include "core/intensity_map.h"
#include "core/mouse.h"
#include "platform/canvas/canvas.h"
#include "platform/display/map_compose.h"

namespace {

using core::TButton;
using platform::TRect;

constexpr std::int32_t W = 260, H = 190;

struct TShownSession {
  explicit TShownSession(const core::TProgramDescription& program, bool mapOn)
      : Scene(program), Canvas(W, H), MapOn(mapOn), Shown(W * H, 0) {
    core::ResetScene(Scene, W, H);
  }

  void Compose(const TRect& rect) {
    platform::ComposeMapUnderCanvas({Canvas.Bits(), W}, {Map.ShadeRow(0), W}, rect,
                                    {Shown.data(), W});
  }
  // What a host does after each event: restart the map when the source or
  // the grating moved, give it a small step, compose what changed.
  void AfterEvent() {
    std::vector<TRect> changed = Canvas.TakeDirtyRects();
    if (!MapOn) return;
    const core::TPoint source = Scene.ZeigerTable[0].Position;
    if (!Map.Matches(*Scene.Program, Scene.Gitter, source, W, H)) {
      Map.Start(*Scene.Program, Scene.Gitter, source, W, H);
      changed.push_back({0, 0, W, H});
    }
    Map.Step(300000);
    changed.insert(changed.end(), Map.ChangedRects().begin(), Map.ChangedRects().end());
    for (const TRect& rect : changed) Compose(rect);
  }
  void Tick() { core::Tick(Scene, Canvas), AfterEvent(); }
  void Move(std::int32_t x, std::int32_t y) {
    core::MouseMove(Scene, Canvas, Hover, x, y), AfterEvent();
  }
  void Press(TButton b, std::int32_t x, std::int32_t y) {
    core::MouseDown(Scene, Canvas, Hover, b, x, y), AfterEvent();
  }
  void Release(std::int32_t x, std::int32_t y) { core::MouseUp(Scene, Canvas, x, y), AfterEvent(); }

  core::TScene Scene;
  platform::TCanvas Canvas;
  core::THover Hover;
  bool MapOn;
  core::TIntensityMap Map;
  std::vector<std::uint32_t> Shown;
};

// Source, two targets, ticks, a press that erases, a drag of a target, a
// new source (the map starts again) and more ticks.
void PlaySession(TShownSession& s) {
  const auto click = [&](TButton b, std::int32_t x, std::int32_t y) {
    s.Move(x, y), s.Press(b, x, y), s.Release(x, y);
  };
  click(TButton::Left, 40, 60);
  click(TButton::Right, 120, 50);
  click(TButton::Right, 90, 150);
  for (int i = 0; i < 5; ++i) s.Tick();
  s.Move(120, 50), s.Press(TButton::Left, 120, 50);
  s.Move(140, 80), s.Move(170, 100), s.Release(170, 100);
  for (int i = 0; i < 3; ++i) s.Tick();
  click(TButton::Left, 60, 120);
  for (int i = 0; i < 60; ++i) s.Tick();
}

TEST(MapUnderCanvas, ComposingTheChangedRectanglesShowsEveryPixelRight) {
  for (const core::TProgramDescription* program : {&core::BriselProgram, &core::QuarnetProgram}) {
    TShownSession withMap(*program, true), without(*program, false);
    PlaySession(withMap);
    PlaySession(without);
    ASSERT_TRUE(withMap.Map.Complete()) << program->Name;
    // The canvas does not know about the map.
    for (std::int32_t i = 0; i < W * H; ++i)
      ASSERT_EQ(withMap.Canvas.Bits()[i], without.Canvas.Bits()[i]) << program->Name << " " << i;
    std::int32_t drawn = 0;
    for (std::int32_t y = 0; y < H; ++y)
      for (std::int32_t x = 0; x < W; ++x) {
        const std::uint32_t canvas = withMap.Canvas.Pixel(x, y);
        const std::uint32_t expected =
            canvas == platform::clWhite ? withMap.Map.ShadeAt(x, y) : canvas;
        drawn += canvas != platform::clWhite;
        ASSERT_EQ(withMap.Shown[static_cast<std::size_t>(y * W + x)], expected)
            << program->Name << " " << x << ", " << y;
      }
    EXPECT_GT(drawn, 100) << program->Name;  // chains, crosses and the grating are there
  }
}

}  // namespace
