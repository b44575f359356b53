// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Long random sessions of mouse events, ticks, resets and resizes on both
// programs, with points anywhere in the 32-bit range and often at its ends
// (where a scene text may put them); now and then the scene is written as
// text and read back. BQ_FUZZ_EVENTS sets the number of events per program.
// Keys, applied scene texts and pastes act on the windows: see
// tests/programs/program_session_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "core/animation.h"
#include "core/mouse.h"
#include "core/scene_text.h"
#include "tests/support/coloured_pixels.h"

namespace core {
namespace {

long EventCount() {
  const char* text = std::getenv("BQ_FUZZ_EVENTS");
  return text ? std::strtol(text, nullptr, 10) : 100000;
}

class Session {
 public:
  Session(const TProgramDescription& program, unsigned seed) : scene_(program), random_(seed) {
    Resize(160, 120);
    Restart();
  }

  // One random event; returns true when it was one that erases all slots.
  bool Step() {
    const int kind = Pick(0, 99);
    const TPoint p = Point();
    if (kind < 40) {
      const bool erases = scene_.MouseMode == TMouseMode::Dragging;
      MouseMove(scene_, canvas_, hover_, p.X, p.Y);
      return erases;
    }
    if (kind < 60) {
      const TButton buttons[] = {TButton::Left, TButton::Right, TButton::Other};
      if (MouseDown(scene_, canvas_, hover_, buttons[Pick(0, 2)], p.X, p.Y) ==
          TPressResult::ReportTableFull)
        ++reports_;
      return true;
    }
    if (kind < 75) {
      MouseUp(scene_, canvas_, p.X, p.Y);
      return true;
    }
    if (kind < 94) {
      Tick(scene_, canvas_);
    } else if (kind < 96) {
      ExpectTextReadsBack();
    } else if (kind < 98) {
      Restart();
    } else {
      Resize(Pick(40, 220), Pick(30, 160));
    }
    return false;
  }

  void CheckInvariants(bool erased, long event) {
    for (const TZeiger& slot : scene_.ZeigerTable) {
      ASSERT_LE(slot.Kind, TZeigerKind::Free) << event;
    }
    if (erased) {
      ASSERT_FALSE(testsupport::AnyColoured(canvas_, testsupport::TScope::VisibleAfterClearing))
          << "event " << event;
    }
  }

  // The scene's text, whatever the slots hold, reads back as the same scene.
  void ExpectTextReadsBack() {
    const TSceneRecord record = SceneRecordOf(scene_);
    const std::string text = WriteSceneText(*scene_.Program, record);
    const TSceneTextResult read = ReadSceneText(text, *scene_.Program);
    ASSERT_TRUE(read.Ok()) << text;
    ASSERT_EQ(read.Scene, record) << text;
  }

  // Presses that found all ten target slots taken.
  long Reports() const { return reports_; }

 private:
  // What "Neu starten" does to the scene and the drawing area.
  void Restart() {
    ResetScene(scene_, canvas_.Width(), canvas_.Height());
    canvas_.Rectangle(0, 0, outerWidth_, outerHeight_);
  }
  void Resize(int width, int height) {
    canvas_.Resize(width, height);
    outerWidth_ = width + 27;  // outer size: frame and menu bar
    outerHeight_ = height + 55;
  }

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  // Mostly on the drawing area, often right next to a slot (to hit it),
  // sometimes anywhere in the 32-bit range or at one of its ends.
  TPoint Point() {
    const int where = Pick(0, 19);
    if (where < 8) {
      const TPoint slot = scene_.ZeigerTable[Pick(0, 10)].Position;
      return {Saturated(slot.X + std::int64_t{Pick(-3, 3)}),
              Saturated(slot.Y + std::int64_t{Pick(-3, 3)})};
    }
    if (where < 17) {
      return {Pick(-20, 240), Pick(-20, 180)};
    }
    if (where < 18) {
      std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
      return {any(random_), any(random_)};
    }
    return {AtAnEnd(), Pick(0, 1) ? AtAnEnd() : Pick(-20, 180)};
  }
  std::int32_t AtAnEnd() { return Pick(0, 1) ? INT32_MIN + Pick(0, 9) : INT32_MAX - Pick(0, 9); }
  static std::int32_t Saturated(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  }

  TScene scene_;
  platform::TCanvas canvas_;
  THover hover_;
  int outerWidth_ = 0, outerHeight_ = 0;
  std::mt19937 random_;
  long reports_ = 0;
};

class MouseFuzz : public ::testing::TestWithParam<const TProgramDescription*> {};

TEST_P(MouseFuzz, RandomSessionsKeepSlotsValidAndEraseCompletely) {
  Session session(*GetParam(), 20261215);
  const long events = EventCount();
  for (long event = 0; event < events; ++event) {
    const bool erased = session.Step();
    session.CheckInvariants(erased, event);
    if (HasFatalFailure()) return;
  }
  // Random right presses fill the table now and then; only Brisel reports it.
  if (GetParam()->ReportsFullTable)
    EXPECT_GT(session.Reports(), 0);
  else
    EXPECT_EQ(session.Reports(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MouseFuzz,
                         ::testing::Values(&BriselProgram, &QuarnetProgram),
                         [](const auto& info) { return std::string(info.param->Name); });

}  // namespace
}  // namespace core
