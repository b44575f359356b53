// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both programs enlarged for a classroom: started on a desktop that announces
// its scale through Xft.dpi, and zoomed with the keys on a large screen. The
// scene keeps its canvas pixels; the screen shows them enlarged, and the
// pictures are checked against the same programs at 1x.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/zoom.h"
#include "tests/e2e/session_test_base.h"

// Named, not anonymous: the test files are compiled together in one unit.
namespace e2e::zoom_tests {

struct TProgram {
  const char* Path;
  const char* Title;
};

const TProgram Brisel{BQ_BRISEL_PATH, "Brisel"};
const TProgram Quarnet{BQ_QUARNET_PATH, "Quarnet"};

void PrintTo(const TProgram& program, std::ostream* out) {
  *out << program.Title;
}

TSessionOptions WithDpi(int dpi, TScreenSize screen = {}) {
  TSessionOptions options;
  options.XftDpi = dpi;
  options.Screen = screen;
  return options;
}

// Right after start a tick draws the grating and nothing else, the same
// picture at every tick.
TScreenImage FirstGrating(TProgramSession& session) {
  const TPollResult grating = session.WaitForClient([](const TScreenImage& c) {
    return c.Count({0, 0, c.Width(), c.Height()}, Black) > 0;
  });
  EXPECT_TRUE(grating.Met) << "no grating drawn";
  return grating.Last;
}

// The 1x picture as the zoom rule shows it at the given quarter steps.
TScreenImage Enlarged(const TScreenImage& canvas, int quarters) {
  std::vector<std::uint32_t> bits(static_cast<size_t>(canvas.Width()) *
                                  static_cast<size_t>(canvas.Height()));
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      bits[static_cast<size_t>(y) * static_cast<size_t>(canvas.Width()) + static_cast<size_t>(x)] =
          canvas.At(x, y);
  const int w = platform::ShownLength(canvas.Width(), quarters);
  const int h = platform::ShownLength(canvas.Height(), quarters);
  std::vector<TRgb> shown(static_cast<size_t>(w) * static_cast<size_t>(h));
  platform::ScaleRect({bits.data(), canvas.Width(), canvas.Height(), canvas.Width()}, quarters,
                      {0, 0, w, h}, shown.data(), w);
  return {w, h, std::move(shown)};
}

// Rows of the band holding a pixel for which the predicate holds.
int RowsWith(const TScreenImage& image, const TBox& band, bool (*holds)(TRgb)) {
  int rows = 0;
  for (int y = band.Y; y < band.Bottom(); ++y) {
    bool found = false;
    for (int x = band.X; x < band.Right() && !found; ++x) found = holds(image.At(x, y));
    rows += found ? 1 : 0;
  }
  return rows;
}

bool IsBlack(TRgb c) {
  return c == Black;
}
bool IsInk(TRgb c) {
  return c != White;
}

// The grating's dash-dot axis, a 1-pixel canvas row, seen in a band of rows
// around its place between the left edge and the grating: one row of black
// at every zoom, and at most one more row where its edge is smeared.
void ExpectAxisOfOneThickness(const TScreenImage& client, const TScreenImage& canvas, int axisRow,
                              int quarters) {
  // Left of the grating, whose centre stands a twentieth of the width from
  // the right edge and whose dots reach 59 pixels out.
  const int gratingLeft = canvas.Width() - canvas.Width() / 20 - 64;
  const int left = platform::ShownLength(2, quarters);
  const int right = platform::ShownLength(gratingLeft, quarters);
  const int row = axisRow * quarters / platform::QuartersPerWhole;
  const TBox band{left, row - 4, right - left, 9};
  EXPECT_EQ(RowsWith(client, band, IsBlack), 1) << "around row " << row;
  EXPECT_LE(RowsWith(client, band, IsInk), 2) << "around row " << row;
}

// At zoom 1.5 two canvas pixels become three shown ones: the first and the
// third show a canvas pixel each, the second mixes the two. The canvas
// under a picture, read from the pixels that show one canvas pixel alone.
TScreenImage CanvasAtOneAndAHalf(const TScreenImage& shown) {
  const int w = shown.Width() * 2 / 3, h = shown.Height() * 2 / 3;
  const auto alone = [](int i) { return 3 * (i / 2) + 2 * (i % 2); };
  std::vector<TRgb> pixels;
  pixels.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(shown.At(alone(x), alone(y)));
  return {w, h, std::move(pixels)};
}

TSpot GratingCentreOf(const TProgram& program, const TScreenImage& canvas) {
  const bool brisel = std::string(program.Title) == "Brisel";
  return {canvas.Width() - canvas.Width() / 20, canvas.Height() / (brisel ? 3 : 2)};
}

// The grating's dots relative to its centre.
std::optional<TBox> DotsAroundCentre(const TScreenImage& canvas, TSpot centre) {
  auto dots = GratingAboveAxis(canvas, centre);
  if (dots) dots->X -= centre.X, dots->Y -= centre.Y;
  return dots;
}

class DesktopScale : public ::testing::TestWithParam<TProgram> {};

// At 96 dpi the window has the design's size; at 144 dpi (a desktop at
// 150 %) it starts at zoom 1.5, inside the screen: every canvas pixel shown
// 1.5 pixels wide by the zoom rule, and the grating drawn as at 96 dpi.
TEST_P(DesktopScale, StartsAtTheDesktopsZoomAndFitsTheScreen) {
  const TProgram program = GetParam();
  std::optional<TBox> plainDots;
  {
    TProgramSession plain(program.Path, program.Title, WithDpi(0));
    EXPECT_EQ(plain.WindowBox().Width, OuterWidth);
    EXPECT_EQ(plain.WindowBox().Height, OuterHeight);
    const TScreenImage canvas = FirstGrating(plain);
    plainDots = DotsAroundCentre(canvas, GratingCentreOf(program, canvas));
    ExpectAxisOfOneThickness(canvas, canvas, GratingCentreOf(program, canvas).Y,
                             platform::QuartersPerWhole);
  }
  ASSERT_TRUE(plainDots) << "no grating at 96 dpi";

  constexpr int Quarters = 6;
  TProgramSession scaled(program.Path, program.Title, WithDpi(144));
  const TBox window = scaled.WindowBox();
  EXPECT_EQ(window.Width, platform::ShownLength(OuterWidth, Quarters));
  EXPECT_NEAR(window.Height, OuterHeight * 1.5, 1.0);
  const TScreenSize screen = scaled.Server().Size();
  EXPECT_TRUE(window.X >= 0 && window.Y >= 0 && window.Right() <= screen.Width &&
              window.Bottom() <= screen.Height)
      << ToString(window) << " is not inside the screen";

  TScreenImage canvas;
  const TPollResult shown = scaled.WaitForClient([&canvas](const TScreenImage& c) {
    canvas = CanvasAtOneAndAHalf(c);
    const TScreenImage expected = Enlarged(canvas, Quarters);
    return c.Crop({0, 0, expected.Width(), expected.Height()}) == expected &&
           c.Count({0, 0, c.Width(), c.Height()}, Black) > 0;
  });
  ASSERT_TRUE(shown.Met) << "the picture is not a canvas enlarged 1.5 times";
  const TSpot centre = GratingCentreOf(program, canvas);
  EXPECT_TRUE(ShowsAxis(canvas, centre));
  EXPECT_EQ(DotsAroundCentre(canvas, centre), plainDots);
  ExpectAxisOfOneThickness(shown.Last, canvas, centre.Y, Quarters);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DesktopScale, ::testing::Values(Brisel, Quarnet),
                         [](const auto& info) { return std::string(info.param.Title); });

// Every canvas pixel a factor x factor block: the picture shrunk back by
// taking each block's top left pixel, or nothing if a block is not uniform.
std::optional<TScreenImage> ShrunkFromBlocks(const TScreenImage& shown, int factor) {
  const int w = shown.Width() / factor, h = shown.Height() / factor;
  std::vector<TRgb> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h * factor; ++y)
    for (int x = 0; x < w * factor; ++x) {
      const TRgb corner = shown.At(x - x % factor, y - y % factor);
      if (shown.At(x, y) != corner) return std::nullopt;
      pixels[static_cast<size_t>(y / factor) * static_cast<size_t>(w) +
             static_cast<size_t>(x / factor)] = corner;
    }
  return TScreenImage(w, h, std::move(pixels));
}

// The projector view: a scene set at 1x, then Ctrl+Plus four times, a
// quarter step each, to zoom 2 on a 1920 x 1200 screen.
class ProjectorView : public SessionTest {
 protected:
  ProjectorView() : SessionTest(BQ_BRISEL_PATH, "Brisel", WithDpi(0, {1920, 1200})) {}
};

TEST_F(ProjectorView, CtrlPlusDoublesEveryPixelOfTheScene) {
  constexpr TSpot Source{120, 300};
  constexpr TSpot Targets[] = {{300, 470}, {600, 80}, {450, 180}};
  Session().ClickClient(Source.X, Source.Y, TButton::Left);
  for (TSpot target : Targets) Session().ClickClient(target.X, target.Y, TButton::Right);
  const int canvasWidth = ClientWidth();
  for (int press = 0; press < 4; ++press) Session().PressKey("ctrl+plus");
  Session().AwaitWindowSize([canvasWidth](int width, int) { return width == 2 * canvasWidth; });

  const TBox window = Session().WindowBox();
  EXPECT_TRUE(window.X >= 0 && window.Y >= 0 && window.Right() <= 1920 && window.Bottom() <= 1200)
      << ToString(window) << " is not inside the screen";
  std::optional<TScreenImage> canvas;
  const TPollResult zoomed = Session().WaitForClient([&](const TScreenImage& c) {
    canvas = ShrunkFromBlocks(c, 2);
    if (!canvas) return false;
    bool all = canvas->Width() == canvasWidth && ShowsSource(*canvas, Source);
    for (TSpot target : Targets) all = all && ShowsTarget(*canvas, target);
    return all;
  });
  ASSERT_TRUE(zoomed.Met) << (canvas ? "the scene is not where it was set at 1x"
                                     : "a canvas pixel is not a 2 x 2 block");
  SaveScreenshotIfAsked("brisel-zoom2.png");
}

}  // namespace e2e::zoom_tests
