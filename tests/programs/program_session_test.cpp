// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Long random sessions on the real window classes, without a window system:
// mouse events through the form, timer expiries, menu clicks, panel clicks
// and resizes, as a user and the clock would deliver them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/mouse.h"
#include "platform/forms/application.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/coloured_pixels.h"
#include "tests/support/headless_backend.h"

namespace {

using platform::TMouseButton;

long EventCount() {
  const char* text = std::getenv("BQ_FUZZ_EVENTS");
  return text ? std::strtol(text, nullptr, 10) / 10 : 10000;
}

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
    if (kind < 35) {
      const bool dragging = window_.Scene.MouseMode == core::TMouseMode::Dragging;
      window_.MouseMove(0, x, y);
      return dragging;
    }
    if (kind < 50) {
      const TMouseButton buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight,
                                      TMouseButton::mbMiddle};
      window_.MouseDown(buttons[Pick(0, 2)], 0, x, y);
      return true;
    }
    if (kind < 62) {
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

 private:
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
  std::vector<std::uint32_t> panelPixels_;
};

template <typename TWindow>
void RunSession() {
  auto& backend = testsupport::UseHeadlessBackend();
  Session<TWindow> session(20261215);
  for (long event = 0, events = EventCount(); event < events; ++event) {
    const bool erased = session.Step();
    session.Check(erased, event);
    if (::testing::Test::HasFatalFailure()) return;
    if (backend.Messages.size() > 100) backend.Messages.clear();
  }
}

TEST(ProgramSession, BriselWindowUnderRandomUse) {
  RunSession<brisel::TFormBrisel>();
}
TEST(ProgramSession, QuarnetWindowUnderRandomUse) {
  RunSession<quarnet::TFrmQuarnet>();
}

}  // namespace
