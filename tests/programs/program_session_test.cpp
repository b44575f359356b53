// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Long random sessions on the real window classes, without a window system:
// mouse events through the form, keys (every key the drawing takes, with
// and without Shift, Ctrl and Alt), scene texts and pastes (valid ones with
// points at the ends of the 32-bit range, mangled ones), timer expiries,
// menu clicks, panel clicks and resizes, as a user, a clipboard and the
// clock would deliver them. BQ_SESSION_EVENTS sets the number of events per
// program (else a tenth of BQ_FUZZ_EVENTS, else 1000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/mouse.h"
#include "core/scene_text.h"
#include "platform/forms/application.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/coloured_pixels.h"
#include "tests/support/headless_backend.h"
#include "tests/support/random_scene_texts.h"

namespace {

using platform::TMouseButton;
using platform::TPoint;

long EventCount() {
  if (const char* text = std::getenv("BQ_SESSION_EVENTS")) return std::strtol(text, nullptr, 10);
  const char* text = std::getenv("BQ_FUZZ_EVENTS");
  return text ? std::strtol(text, nullptr, 10) / 10 : 1000;
}

// The keys the drawing takes, and some it leaves to the host.
constexpr platform::TKeyCode Keys[] = {platform::VK_LEFT,
                                       platform::VK_RIGHT,
                                       platform::VK_UP,
                                       platform::VK_DOWN,
                                       platform::VK_LEFT,
                                       platform::VK_RIGHT,
                                       platform::VK_UP,
                                       platform::VK_DOWN,
                                       platform::VK_SPACE,
                                       platform::VK_RETURN,
                                       platform::VK_APPS,
                                       platform::VK_F10,
                                       platform::VK_ESCAPE,
                                       platform::VK_PAUSE,
                                       'P',
                                       'Q',
                                       'N',
                                       '0',
                                       '1',
                                       '2',
                                       '3',
                                       '4',
                                       '5',
                                       '6',
                                       '7',
                                       '8',
                                       '9',
                                       'C',
                                       'V',
                                       'X',
                                       platform::VK_SHIFT};
constexpr platform::TShiftState Shifts[] = {0,
                                            0,
                                            0,
                                            platform::ssShift,
                                            platform::ssShift,
                                            platform::ssCtrl,
                                            platform::ssAlt,
                                            platform::ssShift | platform::ssCtrl};

std::vector<std::uint32_t> Region(const platform::TCanvas& canvas, platform::TRect r) {
  std::vector<std::uint32_t> pixels;
  for (std::int32_t y = r.Top; y < r.Bottom; ++y)
    for (std::int32_t x = r.Left; x < r.Right; ++x) pixels.push_back(canvas.Pixel(x, y));
  return pixels;
}

template <typename TWindow>
class Session {
 public:
  explicit Session(unsigned seed) : random_(seed) { window_.Activated(); }

  // One random event; true when it erased all slots.
  bool Step() {
    const int kind = Pick(0, 99);
    const std::int32_t x = Pick(-30, window_.ClientWidth() + 30);
    const std::int32_t y = Pick(-30, window_.ClientHeight() + 30);
    if (kind < 20) {
      Key();
      return false;
    }
    if (kind < 25) return ApplyText(texts_.Record(window_.ClientWidth(), window_.ClientHeight()));
    if (kind < 28) return Paste();
    if (kind < 45) {
      const bool dragging = window_.Scene.MouseMode == core::TMouseMode::Dragging;
      window_.MouseMove(0, x, y);
      return dragging;
    }
    if (kind < 57) {
      const TMouseButton buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight,
                                      TMouseButton::mbMiddle};
      window_.MouseDown(buttons[Pick(0, 2)], 0, x, y);
      return true;
    }
    if (kind < 66) {
      window_.MouseUp(TMouseButton::mbLeft, 0, x, y);
      return true;
    }
    if (kind < 90) {
      window_.TimerPhase->Fire();
    } else {
      MenuOrResize(kind);
    }
    return false;
  }

  void Check(bool erased, long event) {
    for (const core::TZeiger& slot : window_.Scene.ZeigerTable) {
      ASSERT_LE(slot.Kind, core::TZeigerKind::Free) << event;
    }
    if (erased) {
      ASSERT_FALSE(
          testsupport::AnyColoured(window_.Canvas, testsupport::TScope::VisibleAfterClearing))
          << "event " << event;
    }
  }

  // How many scene texts and pastes the session applied, and refused.
  long Applied() const { return applied_; }
  long Refused() const { return refused_; }

 private:
  // A random key. An arrow moves the cursor by its step and stops at the
  // drawing's edge, from wherever the cursor stood (a far-off point too).
  void Key() {
    const platform::TKeyCode key = Keys[Pick(0, static_cast<int>(std::size(Keys)) - 1)];
    const platform::TShiftState shift = Shifts[Pick(0, static_cast<int>(std::size(Shifts)) - 1)];
    const TPoint before = window_.KeyCursor().Position;
    const bool wasShown = window_.KeyCursor().Shown;
    const bool taken = window_.KeyDown(key, shift);
    if ((shift & (platform::ssCtrl | platform::ssAlt)) != 0) {
      ASSERT_FALSE(taken) << "keys with Ctrl or Alt belong to the host";
      return;
    }
    const std::int64_t step = (shift & platform::ssShift) != 0 ? 10 : 1;
    const std::int64_t dx = key == platform::VK_RIGHT ? step : key == platform::VK_LEFT ? -step : 0;
    const std::int64_t dy = key == platform::VK_DOWN ? step : key == platform::VK_UP ? -step : 0;
    if ((dx == 0 && dy == 0) || !wasShown) return;
    const auto along = [](std::int32_t from, std::int64_t by, std::int32_t extent) {
      return static_cast<std::int32_t>(
          std::clamp(from + by, std::int64_t{0}, std::int64_t{std::max(0, extent - 1)}));
    };
    const TPoint expected{along(before.X, dx, window_.ClientWidth()),
                          along(before.Y, dy, window_.ClientHeight())};
    ASSERT_EQ(window_.KeyCursor().Position, expected)
        << "from " << before.X << "," << before.Y << " by " << dx << "," << dy;
  }

  // A valid scene text or a mangled one, sometimes of the other program. A
  // valid one gives exactly its scene; any other is refused with a reason.
  bool ApplyText(const core::TSceneRecord& record) {
    const core::TProgramDescription& program = *window_.Scene.Program;
    const core::TProgramDescription& other =
        &program == &core::BriselProgram ? core::QuarnetProgram : core::BriselProgram;
    std::string text = core::WriteSceneText(Pick(0, 9) == 0 ? other : program, record);
    if (Pick(0, 2) == 0) text = texts_.Mangled(text);
    return Apply(texts_.AsPasted(text));
  }

  // Ctrl+C then, later, Ctrl+V: the copied scene comes back as it was,
  // whatever happened in between; or the clipboard holds a mangled copy.
  bool Paste() {
    if (clipboard_.empty() || Pick(0, 2) == 0) {
      clipboard_ = window_.SceneText();
      return false;
    }
    if (Pick(0, 3) == 0) return Apply(texts_.Mangled(clipboard_));
    const bool erased = Apply(texts_.AsPasted(clipboard_));
    EXPECT_EQ(window_.SceneText(), clipboard_) << "pasted back";
    return erased;
  }

  bool Apply(const std::string& text) {
    const core::TSceneTextResult read = core::ReadSceneText(text, *window_.Scene.Program);
    const auto result = window_.ApplySceneText(text);
    EXPECT_EQ(result.Applied, read.Ok()) << text;
    if (!result.Applied) {
      ++refused_;
      EXPECT_FALSE(result.German.empty()) << text;
      return false;
    }
    ++applied_;
    EXPECT_EQ(core::SceneRecordOf(window_.Scene), read.Scene) << text;
    return true;
  }

  void MenuOrResize(int kind) {
    platform::TMemo& panel = *window_.UMenInfoMemo;
    if (kind < 92) {
      window_.MenNeu->Click();
    } else if (kind < 94) {
      if (!panel.Visible) panelPixels_ = Region(window_.Canvas, panel.BoundsRect());
      window_.MenInfo->Click();
    } else if (kind < 96) {
      if (!panel.Visible) return;
      ASSERT_EQ(Region(window_.Canvas, panel.BoundsRect()), panelPixels_)
          << "the canvas drew under the shown panel";
      panel.Click();
    } else if (kind < 98) {
      if constexpr (requires { window_.MenHalt; }) {
        (Pick(0, 1) ? window_.MenHalt : window_.MenWeiter)->Click();
      }
    } else {
      if (panel.Visible) return;  // keeps the panel snapshot meaningful
      // As the host does: the outer size follows, frame and menu bar around.
      const std::int32_t width = Pick(200, 900), height = Pick(150, 700);
      window_.SetClientSize(width, height);
      window_.Width = width + 8;
      window_.Height = height + 54;
    }
  }

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  TWindow window_;
  std::mt19937 random_;
  testsupport::TRandomSceneTexts texts_{random_};
  std::vector<std::uint32_t> panelPixels_;
  std::string clipboard_;
  long applied_ = 0, refused_ = 0;
};

template <typename TWindow>
void RunSession() {
  auto& backend = testsupport::UseHeadlessBackend();
  Session<TWindow> session(20261215);
  const long events = EventCount();
  for (long event = 0; event < events; ++event) {
    const bool erased = session.Step();
    session.Check(erased, event);
    if (::testing::Test::HasFailure()) return;
    if (backend.Messages.size() > 100) backend.Messages.clear();
  }
  // About one event in twelve is a scene text or a paste; both kinds occur.
  EXPECT_GT(session.Applied(), events / 100);
  EXPECT_GT(session.Refused(), events / 100);
}

TEST(ProgramSession, BriselWindowUnderRandomUse) {
  RunSession<brisel::TFormBrisel>();
}
TEST(ProgramSession, QuarnetWindowUnderRandomUse) {
  RunSession<quarnet::TFrmQuarnet>();
}

}  // namespace
