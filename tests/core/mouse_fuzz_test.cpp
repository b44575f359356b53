// Long random sessions of mouse events, ticks, resets and resizes on both
// programs. BQ_FUZZ_EVENTS sets the number of events per program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "core/animation.h"
#include "core/form_actions.h"
#include "core/mouse.h"
#include "platform/application.h"
#include "platform/headless.h"
#include "support/coloured_pixels.h"

namespace core {
namespace {

using platform::TMouseButton;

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
      const bool erases = scene_.MouseMode == ModeDragging;
      MouseMove(scene_, form_, p.X, p.Y);
      return erases;
    }
    if (kind < 60) {
      const TMouseButton buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight,
                                      TMouseButton::mbMiddle};
      MouseDown(scene_, form_, buttons[Pick(0, 2)], p.X, p.Y);
      return true;
    }
    if (kind < 75) {
      MouseUp(scene_, form_, p.X, p.Y);
      return true;
    }
    if (kind < 96) {
      Tick(scene_, form_.Canvas);
    } else if (kind < 98) {
      Restart();
    } else {
      Resize(Pick(40, 220), Pick(30, 160));
    }
    return false;
  }

  void CheckInvariants(bool erased, long event) {
    for (const TZeiger& slot : scene_.ZeigerTable) {
      ASSERT_LE(slot.Kind, KindFree) << event;
    }
    if (erased) {
      ASSERT_FALSE(
          testsupport::AnyColoured(form_.Canvas, testsupport::TScope::VisibleAfterClearing))
          << "event " << event;
    }
  }

 private:
  // What "Neu starten" does to the scene and the drawing area.
  void Restart() {
    ResetScene(scene_, form_.ClientWidth(), form_.ClientHeight());
    ClearDrawingArea(form_);
  }
  void Resize(int width, int height) {
    form_.SetClientSize(width, height);
    form_.Width = width + 27;  // outer size: frame and menu bar
    form_.Height = height + 55;
  }

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  // Mostly on the drawing area, often right next to a slot (to hit it),
  // sometimes anywhere in the 32-bit range.
  TPoint Point() {
    const int where = Pick(0, 9);
    if (where < 4) {
      const TPoint slot = scene_.ZeigerTable[Pick(0, 10)].Position;
      return {slot.X + Pick(-3, 3), slot.Y + Pick(-3, 3)};
    }
    if (where < 9) {
      return {Pick(-20, 240), Pick(-20, 180)};
    }
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    return {any(random_), any(random_)};
  }

  TScene scene_;
  platform::TForm form_;
  std::mt19937 random_;
};

class MouseFuzz : public ::testing::TestWithParam<const TProgramDescription*> {};

TEST_P(MouseFuzz, RandomSessionsKeepSlotsValidAndEraseCompletely) {
  auto& backend = dynamic_cast<platform::THeadlessBackend&>(platform::Application.Backend());
  Session session(*GetParam(), 20261215);
  const long events = EventCount();
  for (long event = 0; event < events; ++event) {
    const bool erased = session.Step();
    session.CheckInvariants(erased, event);
    if (HasFatalFailure()) return;
    if (backend.Messages.size() > 100) backend.Messages.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MouseFuzz,
                         ::testing::Values(&BriselProgram, &QuarnetProgram),
                         [](const auto& info) { return std::string(info.param->Name); });

}  // namespace
}  // namespace core
