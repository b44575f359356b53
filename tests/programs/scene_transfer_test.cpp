// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Scenes copied from one window and applied to another: the slots, the mouse
// state and the pictures that follow are those of the mouse route.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/scene_text.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/canvas_hash.h"
#include "tests/support/headless_backend.h"

namespace {

using platform::TMouseButton;
constexpr auto LeftButton = TMouseButton::mbLeft;
constexpr auto RightButton = TMouseButton::mbRight;

template <typename TWindow>
void ClickAt(TWindow& w, TMouseButton button, int x, int y) {
  w.MouseMove(0, x, y);
  w.MouseDown(button, 0, x, y);
  w.MouseUp(button, 0, x, y);
}

template <typename TWindow>
void Drag(TWindow& w, int fromX, int fromY, int toX, int toY) {
  w.MouseMove(0, fromX, fromY);
  w.MouseDown(LeftButton, 0, fromX, fromY);
  w.MouseMove(0, (fromX + toX) / 2, (fromY + toY) / 2);
  w.MouseMove(0, toX, toY);
  w.MouseUp(LeftButton, 0, toX, toY);
}

template <typename TWindow>
void Ticks(TWindow& w, int count) {
  for (int i = 0; i < count; ++i) w.TimerPhase->Fire();
}

// Kind and Position of every slot that shows, and the kind of every slot.
template <typename TWindow>
void ExpectSameShownSlots(const TWindow& a, const TWindow& b, const std::string& what) {
  for (int i = 0; i < core::SlotCount; ++i) {
    const core::TZeiger& sa = a.Scene.ZeigerTable[i];
    const core::TZeiger& sb = b.Scene.ZeigerTable[i];
    EXPECT_EQ(sa.Kind, sb.Kind) << what << ", slot " << i;
    if (core::IsShownKind(sa)) {
      EXPECT_EQ(sa.Position, sb.Position) << what << ", slot " << i;
    }
  }
}

template <typename TWindow>
void ExpectSameState(const TWindow& a, const TWindow& b, const std::string& what) {
  for (int i = 0; i < core::SlotCount; ++i) {
    const core::TZeiger& sa = a.Scene.ZeigerTable[i];
    const core::TZeiger& sb = b.Scene.ZeigerTable[i];
    EXPECT_TRUE(sa.Kind == sb.Kind && sa.Position == sb.Position && sa.LastAngle == sb.LastAngle)
        << what << ", slot " << i;
  }
  EXPECT_EQ(a.Scene.PhaseCount, b.Scene.PhaseCount) << what;
  EXPECT_EQ(a.Scene.MouseMode, b.Scene.MouseMode) << what;
  EXPECT_EQ(a.Scene.SelectedIndex, b.Scene.SelectedIndex) << what;
  EXPECT_EQ(a.Scene.MousePos, b.Scene.MousePos) << what;
  EXPECT_EQ(a.Tag, b.Tag) << what;
  EXPECT_EQ(a.Cursor.Get(), b.Cursor.Get()) << what;
  EXPECT_EQ(testsupport::CanvasHash(a.Canvas), testsupport::CanvasHash(b.Canvas)) << what;
}

// Edited by mouse right after the activation (away from the clearing
// rectangle's outline, which erasing would touch), copied, applied to a fresh
// window: the same scene, and after the same ticks the same picture.
template <typename TWindow>
void ExpectRoundTrip(const std::function<void(TWindow&)>& edit, const std::string& expectedText) {
  auto& backend = testsupport::UseHeadlessBackend();
  backend.Messages.clear();
  TWindow edited;
  edited.Activated();
  edit(edited);
  const std::string text = edited.SceneText();
  EXPECT_EQ(text, expectedText);

  TWindow fresh;
  fresh.Activated();
  const auto applied = fresh.ApplySceneText(text);
  ASSERT_TRUE(applied.Applied) << text << ": " << applied.English;
  EXPECT_EQ(fresh.SceneText(), text);
  ExpectSameShownSlots(edited, fresh, text);
  Ticks(edited, 37);
  Ticks(fresh, 37);
  EXPECT_EQ(testsupport::CanvasHash(edited.Canvas), testsupport::CanvasHash(fresh.Canvas)) << text;
  EXPECT_TRUE(backend.Messages.empty()) << "applying never shows a box";
}

TEST(SceneTransfer, BriselRoundTripOfMouseEdits) {
  ExpectRoundTrip<brisel::TFormBrisel>(
      [](auto& w) {
        ClickAt(w, RightButton, 400, 300);  // a target before any source
        ClickAt(w, LeftButton, 300, 420);
        ClickAt(w, RightButton, 500, 330);
        ClickAt(w, RightButton, 600, 380);
        Drag(w, 500, 330, 640, 250);
        ClickAt(w, RightButton, 400, 300);  // deletes the first target
      },
      "brisel:v1:Q300,420:Z640,250:Z600,380");
  ExpectRoundTrip<brisel::TFormBrisel>(
      [](auto& w) {
        for (int i = 0; i < 10; ++i) ClickAt(w, RightButton, 300 + 30 * i, 300 + 7 * i);
        Drag(w, 330, 307, 2000, -900);  // beyond the drawing area
      },
      "brisel:v1:Z300,300:Z2000,-900:Z360,314:Z390,321:Z420,328:Z450,335:Z480,342:Z510,349:"
      "Z540,356:Z570,363");
}

TEST(SceneTransfer, QuarnetRoundTripCarriesSlotOneAsItIs) {
  using quarnet::TFrmQuarnet;
  // 541 / 2 = 270: the mirror of y 400 is 140.
  ExpectRoundTrip<TFrmQuarnet>([](auto& w) { ClickAt(w, LeftButton, 300, 400); },
                               "quarnet:v1:Q300,400:Z300,140");
  ExpectRoundTrip<TFrmQuarnet>(
      [](auto& w) {
        ClickAt(w, LeftButton, 300, 400);
        Drag(w, 300, 140, 500, 300);  // the mirror target moved
        ClickAt(w, RightButton, 350, 350);
      },
      "quarnet:v1:Q300,400:Z500,300:Z350,350");
  ExpectRoundTrip<TFrmQuarnet>(
      [](auto& w) {
        ClickAt(w, LeftButton, 300, 400);
        ClickAt(w, RightButton, 300, 140);  // the mirror target deleted
      },
      "quarnet:v1:Q300,400");
  ExpectRoundTrip<TFrmQuarnet>(
      [](auto& w) {
        ClickAt(w, RightButton, 420, 380);
        ClickAt(w, RightButton, 440, 390);
      },
      "quarnet:v1:Z420,380:Z440,390");
}

// The presses that the apply replays, made by mouse: every field equal.
TEST(SceneTransfer, ApplyingEqualsThePressesMadeByMouse) {
  testsupport::UseHeadlessBackend();
  {
    brisel::TFormBrisel byMouse, byText;
    byMouse.Activated();
    ClickAt(byMouse, LeftButton, 250, 260);
    ClickAt(byMouse, RightButton, 400, 300);
    ClickAt(byMouse, RightButton, 420, 330);
    byText.Activated();
    ASSERT_TRUE(byText.ApplySceneText("brisel:v1:Q250,260:Z400,300:Z420,330").Applied);
    ExpectSameState(byMouse, byText, "Brisel");
    Ticks(byMouse, 12), Ticks(byText, 12);
    ExpectSameState(byMouse, byText, "Brisel after ticks");
  }
  {
    quarnet::TFrmQuarnet byMouse, byText;
    byMouse.Activated();
    ClickAt(byMouse, LeftButton, 250, 300);  // mirror at (250, 240)
    Drag(byMouse, 250, 240, 380, 220);
    byText.Activated();
    ASSERT_TRUE(byText.ApplySceneText("quarnet:v1:Q250,300:Z380,220").Applied);
    ExpectSameState(byMouse, byText, "Quarnet, mirror dragged");
    Ticks(byMouse, 5), Ticks(byText, 5);
    ExpectSameState(byMouse, byText, "Quarnet after ticks");
  }
}

// Pasted into a window that has been running, stopped, with its panel shown:
// "Neu starten" and the presses by mouse, the animation on again, the panel
// left as it was.
TEST(SceneTransfer, ApplyingToARunningWindowIsARestartWithThePresses) {
  testsupport::UseHeadlessBackend();
  brisel::TFormBrisel byText, byMouse;
  for (brisel::TFormBrisel* w : {&byText, &byMouse}) {
    w->Activated();
    ClickAt(*w, LeftButton, 100, 200);
    ClickAt(*w, RightButton, 500, 100);
    Ticks(*w, 40);
    w->MenInfo->Click();
    w->MenHalt->Click();
  }
  ASSERT_TRUE(byText.ApplySceneText("brisel:v1:Q300,300:Z450,350").Applied);
  byMouse.MenNeu->Click();
  ClickAt(byMouse, LeftButton, 300, 300);
  ClickAt(byMouse, RightButton, 450, 350);
  ExpectSameState(byMouse, byText, "restarted");
  EXPECT_TRUE(byText.TimerPhase->Enabled.Get());
  EXPECT_TRUE(byText.UMenInfoMemo->Visible.Get());
  Ticks(byText, 9), Ticks(byMouse, 9);
  ExpectSameState(byMouse, byText, "restarted, after ticks");
}

TEST(SceneTransfer, ApplyingEndsADragUnderWay) {
  testsupport::UseHeadlessBackend();
  quarnet::TFrmQuarnet window;
  window.Activated();
  ClickAt(window, RightButton, 500, 100);
  window.MouseMove(0, 500, 100);
  window.MouseDown(LeftButton, 0, 500, 100);
  ASSERT_TRUE(window.ApplySceneText("quarnet:v1:Z450,350").Applied);
  window.MouseMove(0, 200, 200);
  window.MouseUp(LeftButton, 0, 200, 200);
  EXPECT_EQ(window.SceneText(), "quarnet:v1:Z450,350");
}

// Points at the ends of the coordinate range are valid scenes: they draw,
// tick after tick, without a fault (the sanitizer build checks the
// arithmetic) and leave the drawing area to the grating.
TEST(SceneTransfer, PointsAtTheEndsOfTheRangeDrawWithoutFault) {
  testsupport::UseHeadlessBackend();
  const std::string corners =
      ":Q-2147483648,2147483647:Z-2147483648,-2147483648:Z2147483647,2147483647:"
      "Z2147483647,-2147483648:Z-2147483648,2147483647";
  brisel::TFormBrisel brisel;
  quarnet::TFrmQuarnet quarnet;
  brisel.Activated();
  quarnet.Activated();
  ASSERT_TRUE(brisel.ApplySceneText("brisel:v1" + corners).Applied);
  ASSERT_TRUE(quarnet.ApplySceneText("quarnet:v1" + corners).Applied);
  Ticks(brisel, 3);
  Ticks(quarnet, 3);
  EXPECT_EQ(brisel.SceneText(), "brisel:v1" + corners);
  EXPECT_EQ(quarnet.SceneText(), "quarnet:v1" + corners);
  for (const platform::TCanvas* canvas : {&brisel.Canvas, &quarnet.Canvas}) {
    int coloured = 0;
    for (std::int32_t y = 0; y < canvas->Height(); ++y)
      for (std::int32_t x = 0; x < canvas->Width(); ++x)
        coloured +=
            canvas->Pixel(x, y) == platform::clRed || canvas->Pixel(x, y) == platform::clGreen;
    EXPECT_EQ(coloured, 0);
  }
}

// Everything an apply may change: slots, counters, mouse state, picture.
template <typename TWindow>
struct TSnapshot {
  explicit TSnapshot(const TWindow& w)
      : Table(w.Scene.ZeigerTable),
        Counters{w.Scene.PhaseCount, w.Scene.SelectedIndex, w.Tag,
                 w.Scene.MousePos.X, w.Scene.MousePos.Y,    static_cast<int>(w.Scene.MouseMode),
                 w.Cursor.Get()},
        Pixels(w.Canvas.Bits(), w.Canvas.Bits() + w.Canvas.Width() * w.Canvas.Height()) {}
  bool operator==(const TSnapshot& other) const {
    for (int i = 0; i < core::SlotCount; ++i) {
      const core::TZeiger &a = Table[i], &b = other.Table[i];
      if (a.Kind != b.Kind || a.Position != b.Position || a.LastAngle != b.LastAngle) return false;
    }
    return Counters == other.Counters && Pixels == other.Pixels;
  }
  core::TZeigerTable Table;
  std::vector<std::int32_t> Counters;
  std::vector<std::uint32_t> Pixels;
};

// Random and mutated texts applied in the middle of a session: a bad one
// leaves scene, mouse state and picture exactly as they were and says why;
// a good one gives the scene it names.
TEST(SceneTransfer, FuzzedTextsLeaveTheSceneOrApplyIt) {
  auto& backend = testsupport::UseHeadlessBackend();
  backend.Messages.clear();
  const char* env = std::getenv("BQ_FUZZ_EVENTS");
  const long rounds = env ? std::strtol(env, nullptr, 10) / 20 : 1000;
  std::mt19937 random(4711);
  const auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  brisel::TFormBrisel window;
  window.SetClientSize(160, 120);  // a small picture keeps the many rounds quick
  window.Width = 168;
  window.Height = 174;
  window.Activated();
  ClickAt(window, LeftButton, 60, 50);
  ClickAt(window, RightButton, 110, 80);
  Ticks(window, 3);
  const std::string seeds[] = {"brisel:v1:Q1,2:Z3,4:Z-5,6", "quarnet:v1:Q1,2",
                               "http://x/brisel.html#brisel:v1:Z7,8",
                               "brisel:v2:N3:D9:L4,5:I:Q1,2:Z3,4"};
  const std::string alphabet = "qQzZvV0123456789:,-#%\x7F\xC3 NDLIS";
  long applied = 0;
  for (long round = 0; round < rounds; ++round) {
    std::string text = seeds[pick(0, 3)];
    for (int edits = pick(0, 3); edits > 0; --edits) {
      const auto at = static_cast<std::size_t>(pick(0, int(text.size()) - 1));
      if (pick(0, 1))
        text[at] = alphabet[pick(0, int(alphabet.size()) - 1)];
      else
        text.erase(at, 1);
    }
    const TSnapshot before(window);
    const core::TExperiment experimentBefore = window.Scene.Experiment;
    const programs::TVersuchState viewBefore = window.Versuch();
    const auto result = window.ApplySceneText(text);
    if (result.Applied) {
      ++applied;
      // The view the text carries is switched on; one on before stays on.
      core::TSceneRecord expected = core::ReadSceneText(text, core::BriselProgram).Scene;
      expected.IntensityShown = expected.IntensityShown || viewBefore.IntensityShown;
      expected.ScreenShown = expected.ScreenShown || viewBefore.ScreenShown;
      ASSERT_EQ(window.SceneText(), core::WriteSceneText(core::BriselProgram, expected));
      if (applied % 10 == 0) Ticks(window, 1);  // now and then an animated state
    } else {
      ASSERT_FALSE(result.German.empty()) << text;
      ASSERT_FALSE(result.English.empty()) << text;
      ASSERT_TRUE(TSnapshot(window) == before) << text;
      ASSERT_EQ(window.Scene.Experiment, experimentBefore) << text;
    }
  }
  EXPECT_GT(applied, 0);
  EXPECT_LT(applied, rounds);
  EXPECT_TRUE(backend.Messages.empty());
}

}  // namespace
