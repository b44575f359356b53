// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// A fixed scripted session on both programs, headless: resets, ticks, mouse
// edits near slots and far off, resizes; then a second session of each with
// changes of arrangement (element counts, spacing, wavelength) among them. Prints a hash of the
// canvas at every checkpoint. Every build target must print the same lines: the pictures are
// byte-identical everywhere.
//
// Its own random generator (not <random>'s distributions, whose results
// differ between standard libraries) makes the script the same everywhere.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/animation.h"
#include "core/intensity_map.h"
#include "core/mouse.h"
#include "platform/canvas/canvas.h"
#include "tests/support/canvas_hash.h"

namespace {

using platform::TPoint;

class TScript {
 public:
  explicit TScript(std::uint64_t seed) : state_(seed) {}
  // xorshift64*: a fixed sequence on every target.
  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
  }
  std::int32_t Pick(std::int32_t lo, std::int32_t hi) {
    const auto span = static_cast<std::uint64_t>(std::int64_t{hi} - lo + 1);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>((Next() >> 11) % span));
  }

 private:
  std::uint64_t state_;
};

// The drawing area and the window's outer size around it.
struct TWindowArea {
  platform::TCanvas Canvas;
  std::int32_t Width = 0, Height = 0;

  void Resize(std::int32_t width, std::int32_t height) {
    Canvas.Resize(width, height);
    Width = width + 27;  // outer size: frame and menu bar
    Height = height + 55;
  }
};

// What "Neu starten" does: the scene reset, then the clearing rectangle.
void Restart(core::TScene& scene, TWindowArea& area) {
  core::ResetScene(scene, area.Canvas.Width(), area.Canvas.Height());
  area.Canvas.Rectangle(0, 0, area.Width, area.Height);
}

TPoint Point(TScript& script, const core::TScene& scene) {
  const std::int32_t where = script.Pick(0, 19);
  if (where < 8) {
    const TPoint slot = scene.ZeigerTable[static_cast<std::size_t>(script.Pick(0, 10))].Position;
    return {slot.X + script.Pick(-3, 3), slot.Y + script.Pick(-3, 3)};
  }
  if (where < 19) return {script.Pick(-20, 860), script.Pick(-20, 620)};
  return {script.Pick(INT32_MIN, INT32_MAX), script.Pick(INT32_MIN, INT32_MAX)};
}

// Any arrangement within the program's bounds, now and then its own.
core::TExperiment RandomExperiment(TScript& script, const core::TProgramDescription& program) {
  if (script.Pick(0, 5) == 0) return core::DefaultExperiment(program);
  const core::TExperimentLimits limits = core::ExperimentLimits(program);
  core::TExperiment experiment;
  experiment.RowCount = script.Pick(limits.MinRows, limits.MaxRows);
  experiment.ColCount = script.Pick(limits.MinCols, limits.MaxCols);
  experiment.Spacing = script.Pick(limits.MinSpacing, limits.MaxSpacing);
  experiment.WavelengthTenths = script.Pick(limits.MinWavelengthTenths, limits.MaxWavelengthTenths);
  return experiment;
}

// The intensity map of a source and a grating, its values' bits and its
// shades in one hash: the map is the same everywhere, too.
std::uint64_t MapHash(const core::TProgramDescription& program, const core::TGitter& grating,
                      TPoint source, std::int32_t width, std::int32_t height) {
  core::TIntensityMap map;
  map.Start(program, grating, source, width, height);
  while (!map.Step(1 << 22)) {
  }
  std::uint64_t hash = testsupport::FnvOffset;
  for (std::int32_t y = 0; y < map.Height(); ++y)
    for (std::int32_t x = 0; x < map.Width(); ++x) {
      std::uint64_t bits = 0;
      const double value = map.IntensityAt(x, y);
      std::memcpy(&bits, &value, sizeof bits);
      unsigned char bytes[12];
      for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
      for (int i = 0; i < 4; ++i)
        bytes[8 + i] = static_cast<unsigned char>(map.ShadeAt(x, y) >> (8 * i));
      hash = testsupport::Fnv1a(bytes, sizeof bytes, hash);
    }
  return hash;
}

void PrintMapHash(const core::TProgramDescription& program, const core::TScene& scene,
                  std::int32_t width, std::int32_t height) {
  const TPoint source = scene.ZeigerTable[0].Position;
  std::printf(
      "%.*s map %dx%d source %d,%d %016llx\n", static_cast<int>(program.Name.size()),
      program.Name.data(), static_cast<int>(width), static_cast<int>(height),
      static_cast<int>(source.X), static_cast<int>(source.Y),
      static_cast<unsigned long long>(MapHash(scene.Model, scene.Gitter, source, width, height)));
}

void Run(const core::TProgramDescription& program, std::int32_t events, std::int32_t every,
         bool changesArrangement) {
  core::TScene scene(program);
  TWindowArea area;
  core::THover hover;
  TScript script(20261215);
  area.Resize(800, 540);
  Restart(scene, area);
  for (std::int32_t event = 1; event <= events; ++event) {
    const std::int32_t kind = script.Pick(0, 99);
    const TPoint p = Point(script, scene);
    if (changesArrangement && kind >= 95 && kind < 99) {
      core::ChangeExperiment(scene, area.Canvas, RandomExperiment(script, program));
    } else if (kind < 30) {
      core::MouseMove(scene, area.Canvas, hover, p.X, p.Y);
    } else if (kind < 45) {
      const core::TButton button =
          script.Pick(0, 3) == 0 ? core::TButton::Right : core::TButton::Left;
      core::MouseDown(scene, area.Canvas, hover, button, p.X, p.Y);
    } else if (kind < 58) {
      core::MouseUp(scene, area.Canvas, p.X, p.Y);
    } else if (kind < 99) {
      core::Tick(scene, area.Canvas);
    } else if (script.Pick(0, 1) == 0) {
      Restart(scene, area);
    } else {
      // Two statements: the order in which function arguments are evaluated
      // differs between compilers and targets.
      const std::int32_t width = script.Pick(200, 900);
      const std::int32_t height = script.Pick(150, 640);
      area.Resize(width, height);
    }
    if (event % every == 0)
      std::printf("%.*s%s %6d %016llx\n", static_cast<int>(program.Name.size()),
                  program.Name.data(), changesArrangement ? "+Versuch" : "",
                  static_cast<int>(event),
                  static_cast<unsigned long long>(testsupport::CanvasHash(area.Canvas)));
  }
  PrintMapHash(program, scene, area.Canvas.Width(), area.Canvas.Height());
  // And at the programs' own client size with a source set by hand.
  core::ResetScene(scene, 819, 541);
  core::InitZeiger(scene.ZeigerTable[0], {200, 150}, core::TZeigerKind::Source);
  PrintMapHash(program, scene, 819, 541);
}

}  // namespace

// canvas_session [every]: a checkpoint every 250 events, or every `every`.
int main(int argc, char** argv) {
  const std::int32_t every = argc > 1 ? static_cast<std::int32_t>(std::atoi(argv[1])) : 250;
  Run(core::BriselProgram, 4000, every > 0 ? every : 250, false);
  Run(core::QuarnetProgram, 4000, every > 0 ? every : 250, false);
  Run(core::BriselProgram, 4000, every > 0 ? every : 250, true);
  Run(core::QuarnetProgram, 4000, every > 0 ? every : 250, true);
  return 0;
}
