// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The drawing by keyboard: each key acts through the mouse handlers at the
// keyboard cursor, so a keyboard session draws what the same session by
// mouse draws; and what a screen reader is told of the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/chain.h"
#include "core/phasor.h"
#include "programs/scene_speech.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/canvas_hash.h"
#include "tests/support/headless_backend.h"

namespace {

using platform::TMouseButton;
using platform::TPoint;
namespace vk = platform;

// Keeps the announced texts in the order they arrive, so that a test can compare the whole
// sequence and notice a message that is missing, doubled or out of place.
class TRecordingHost : public platform::TFormHost {
 public:
  void Announce(platform::TForm&, const std::string& text) override { Said.push_back(text); }
  std::vector<std::string> Said;
};

// Shift defaults to none, so {'2'} is a plain press and {'N', vk::ssShift} a shifted one.
struct TKey {
  platform::TKeyCode Code;
  platform::TShiftState Shift = 0;
};

// Demands that the window takes the key: KeyDown must return true. The first refused press fails
// the test and leaves this helper, but the caller goes on. Keys that should be refused therefore
// have to call KeyDown directly.
void Press(programs::TProgramWindow& window, TKey key, int times = 1) {
  for (int i = 0; i < times; ++i) ASSERT_TRUE(window.KeyDown(key.Code, key.Shift)) << key.Code;
}

// The move comes before the press so that the window sees the pointer arrive at p, as it does with
// a real mouse.
void Click(programs::TProgramWindow& window, TMouseButton button, TPoint p) {
  window.MouseMove(0, p.X, p.Y);
  window.MouseDown(button, 0, p.X, p.Y);
  window.MouseUp(button, 0, p.X, p.Y);
}

// One step of a session, by keyboard on one window and by mouse on the other.
template <typename TWindow>
struct TSessionStep {
  const char* What;
  std::vector<TKey> Keys;
  // A plain function pointer, so the lambdas in the tables can capture nothing and must take all
  // they need from the window they are given.
  void (*Mouse)(TWindow&);
};

// Both windows live through all the steps, so each step starts from the scene and cursor the
// earlier ones left. Changing or reordering one step shifts the coordinates of those after it. The
// keys and the mouse actions of a step are both finished before the first comparison.
template <typename TWindow>
void ExpectSameDrawing(const std::vector<TSessionStep<TWindow>>& steps) {
  testsupport::UseHeadlessBackend();
  TWindow byKeys, byMouse;
  byKeys.Activated();
  byMouse.Activated();
  for (const auto& step : steps) {
    for (const TKey& key : step.Keys) Press(byKeys, key);
    step.Mouse(byMouse);
    // The canvases are compared after each of three ticks, since a difference in the scene may
    // show only once the timer has drawn again. ASSERT stops at the first differing picture,
    // because later ones would differ too.
    for (int tick = 0; tick < 3; ++tick) {
      byKeys.TimerPhase->Fire();
      byMouse.TimerPhase->Fire();
      ASSERT_EQ(testsupport::CanvasHash(byKeys.Canvas), testsupport::CanvasHash(byMouse.Canvas))
          << step.What << ", tick " << tick;
    }
    // Equal pixels do not prove equal scenes, so the slots are compared as well. EXPECT lets one
    // run list every slot that differs.
    for (std::size_t slot = 0; slot < core::SlotCount; ++slot) {
      EXPECT_EQ(byKeys.Scene.ZeigerTable[slot].Position, byMouse.Scene.ZeigerTable[slot].Position)
          << step.What << ", slot " << slot;
      EXPECT_EQ(byKeys.Scene.ZeigerTable[slot].Kind, byMouse.Scene.ZeigerTable[slot].Kind);
    }
    // Catches a pause or resume that worked on one side only.
    EXPECT_EQ(byKeys.TimerPhase->Enabled.Get(), byMouse.TimerPhase->Enabled.Get()) << step.What;
  }
}

std::vector<TKey> Repeat(TKey key, int times) {
  return std::vector<TKey>(times, key);
}

const TKey Space{vk::VK_SPACE}, Return{vk::VK_RETURN}, Escape{vk::VK_ESCAPE};
const TKey ShiftF10{vk::VK_F10, vk::ssShift}, MenuKey{vk::VK_APPS};
// Shift turns an arrow's step of one pixel into ten, hence the 10 in these names.
const TKey Left10{vk::VK_LEFT, vk::ssShift}, Up10{vk::VK_UP, vk::ssShift};
const TKey Right10{vk::VK_RIGHT, vk::ssShift}, Down{vk::VK_DOWN}, Right{vk::VK_RIGHT};

// Joins two key lists. Calls can be nested where a step needs more than two parts.
std::vector<TKey> Then(std::vector<TKey> keys, std::vector<TKey> more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// The cursor starts in the middle of the 819 x 541 drawing: (409, 270).
TEST(KeyboardCursor, BriselSessionDrawsWhatTheMouseDraws) {
  using W = brisel::TFormBrisel;
  // The mouse coordinates are the cursor positions worked out by hand. Twenty steps of ten to the
  // left give 409 - 200 = 209, ten up give 270 - 100 = 170, ten to the right give 309, and five
  // single steps down give 175.
  ExpectSameDrawing<W>({
      {"source", Then(Repeat(Left10, 20), {Space}),
       [](W& w) {
         Click(w, TMouseButton::mbLeft, {209, 270});
       }},
      {"target 1", Then(Repeat(Up10, 10), {ShiftF10}),
       [](W& w) {
         Click(w, TMouseButton::mbRight, {209, 170});
       }},
      {"target 2", Then(Repeat(Right10, 10), {MenuKey}),
       [](W& w) {
         Click(w, TMouseButton::mbRight, {309, 170});
       }},
      {"target 3", Then(Repeat(Down, 5), {ShiftF10}),
       [](W& w) {
         Click(w, TMouseButton::mbRight, {309, 175});
       }},
      {"carry target 2", Then({{'2'}, Space}, Then(Repeat(Right10, 3), {Return})),
       [](W& w) {
         w.MouseMove(0, 309, 170);
         w.MouseDown(TMouseButton::mbLeft, 0, 309, 170);
         // One move for each of the three arrows, at 319, 329 and 339, so that the carried target
         // passes through the same points on both windows.
         for (int x = 319; x <= 339; x += 10) w.MouseMove(0, x, 170);
         w.MouseUp(TMouseButton::mbLeft, 0, 339, 170);
       }},
      {"delete target 1",
       {{'1'}, ShiftF10},
       [](W& w) {
         // The digit brings the cursor back to target 1 at (209, 170), and a right click on an
         // existing target deletes it.
         Click(w, TMouseButton::mbRight, {209, 170});
       }},
      {"pause", {{'P'}}, [](W& w) { w.MenHalt->Click(); }},
      {"resume", {{vk::VK_PAUSE}}, [](W& w) { w.MenWeiter->Click(); }},
      {"carry and put back", Then({{'N', vk::ssShift}, Space}, Then(Repeat(Right, 4), {Escape})),
       [](W& w) {
         // Shift+N has to land on target 3 at (309, 175). Escape during a carry must equal moving
         // back to the point of pick-up and releasing there, which the last two calls do.
         w.MouseMove(0, 309, 175);
         w.MouseDown(TMouseButton::mbLeft, 0, 309, 175);
         for (int x = 310; x <= 313; ++x) w.MouseMove(0, x, 175);
         w.MouseMove(0, 309, 175);
         w.MouseUp(TMouseButton::mbLeft, 0, 309, 175);
       }},
  });
}

TEST(KeyboardCursor, QuarnetSessionDrawsWhatTheMouseDraws) {
  using W = quarnet::TFrmQuarnet;
  // The same arithmetic from (409, 270): 25 steps of ten to the left give 159, and 12 up give 150.
  // Return acts as the left button here.
  ExpectSameDrawing<W>({
      {"source and mirror", Then(Repeat(Left10, 25), Then(Repeat(Up10, 12), {Return})),
       [](W& w) {
         Click(w, TMouseButton::mbLeft, {159, 150});
       }},
      {"two more", Then({ShiftF10}, Then(Repeat(Right10, 5), {MenuKey})),
       [](W& w) {
         Click(w, TMouseButton::mbRight, {159, 150});
         Click(w, TMouseButton::mbRight, {209, 150});
       }},
      {"carry the mirror target", Then({{'1'}, Space, Down, Down}, {Space}),
       [](W& w) {
         // No click in this session names the place of slot 1, which the program chose itself, so
         // it is read from the scene.
         const TPoint at = w.Scene.ZeigerTable[1].Position;
         w.MouseMove(0, at.X, at.Y);
         w.MouseDown(TMouseButton::mbLeft, 0, at.X, at.Y);
         w.MouseMove(0, at.X, at.Y + 1);
         w.MouseMove(0, at.X, at.Y + 2);
         w.MouseUp(TMouseButton::mbLeft, 0, at.X, at.Y + 2);
       }},
      {"pause", {{'P'}}, [](W& w) { w.TimerPhase->Enabled = false; }},
      {"resume",
       {{'P'}},
       [](W& w) {
         // The mouse side spells out what P must do on resuming: a rectangle over the window's
         // whole size, then the timer on. Without the rectangle the two canvases would not have
         // the same pixels.
         w.Canvas.Rectangle(0, 0, w.Width, w.Height);
         w.TimerPhase->Enabled = true;
       }},
  });
}

TEST(KeyboardCursor, LeavesOtherKeysToTheHost) {
  testsupport::UseHeadlessBackend();
  brisel::TFormBrisel window;
  window.Activated();
  // Some of these keys are refused only in this state or without their modifier: F10 acts with
  // Shift, and Escape is taken while a target is carried. Nothing is carried here.
  const TKey passed[] = {{'C', vk::ssCtrl},
                         {'V', vk::ssCtrl},
                         {vk::VK_LEFT, vk::ssAlt},
                         {vk::VK_F10},
                         {vk::VK_ESCAPE},
                         {'X'},
                         {vk::VK_SHIFT, vk::ssShift}};
  for (const TKey& key : passed) EXPECT_FALSE(window.KeyDown(key.Code, key.Shift)) << key.Code;
}

TEST(KeyboardCursor, StaysOnTheDrawingAndClicksTheShownPanel) {
  testsupport::UseHeadlessBackend();
  quarnet::TFrmQuarnet window;
  window.Activated();
  // A hundred steps of ten are 1000 pixels, more than the drawing measures either way, so the
  // cursor must stop at the edge. Press also checks that an arrow is still taken when the cursor
  // can go no further.
  Press(window, {vk::VK_RIGHT, vk::ssShift}, 100);
  Press(window, {vk::VK_UP, vk::ssShift}, 100);
  EXPECT_EQ(window.KeyCursor().Position, (TPoint{window.ClientWidth() - 1, 0}));
  EXPECT_TRUE(window.KeyCursor().Shown);
  window.MenInfo->Click();
  Press(window, {vk::VK_LEFT, vk::ssShift}, 30);  // under the panel
  Press(window, {vk::VK_RETURN});
  EXPECT_FALSE(window.UMenInfoMemo->Visible) << "Return under the panel clicks the panel";
  // The click must end at the panel; if it also reached the drawing, slot 0 would now hold a
  // source.
  EXPECT_NE(window.Scene.ZeigerTable[0].Kind, core::TZeigerKind::Source);
}

// A scene text may put points at the ends of the 32-bit range; Q and the
// digits jump onto them, and one arrow from there must bring the cursor (and
// a carried target) to the drawing's edge, not wrap to the far one.
struct TFarOffStep {
  const char* Scene;  // after the program's name
  std::vector<TKey> Keys;
  // No real expected position is negative, which leaves -1 free as the mark.
  TPoint Expected;  // where the cursor stands; -1 for the drawing's last pixel
};

template <typename TWindow>
void ExpectArrowsFromFarOffPoints(const char* program) {
  const TKey ShiftRight{vk::VK_RIGHT, vk::ssShift}, ShiftDown{vk::VK_DOWN, vk::ssShift};
  const TKey Up{vk::VK_UP};
  // Each arrow first points further outwards, where plain 32-bit addition would overflow:
  // 2147483647 + 10 would wrap to a large negative number and put the cursor at the left edge
  // instead of the right.
  const std::vector<TFarOffStep> steps = {
      {":v1:Q2147483647,300", {{'Q'}, ShiftRight}, {-1, 300}},
      {":v1:Q-2147483648,300", {{'Q'}, Left10}, {0, 300}},
      {":v1:Q300,2147483647", {{'Q'}, ShiftDown}, {300, -1}},
      {":v1:Q300,-2147483648", {{'Q'}, Up}, {300, 0}},
      {":v1:Q2147483647,2147483647", {{'Q'}, Right, Down}, {-1, -1}},
      {":v1:Q-2147483648,-2147483648", {{'Q'}, Left10, Up10}, {0, 0}},
  };
  testsupport::UseHeadlessBackend();
  for (const TFarOffStep& step : steps) {
    // A new window for each scene, so that no cursor or source is left over from the one before.
    TWindow window;
    window.Activated();
    const std::string text = std::string(program) + step.Scene;
    ASSERT_TRUE(window.ApplySceneText(text).Applied) << text;
    for (const TKey& key : step.Keys) Press(window, key);
    // The last pixel is taken from the window because the helper serves two window classes.
    const TPoint last{window.ClientWidth() - 1, window.ClientHeight() - 1};
    const TPoint expected{step.Expected.X < 0 ? last.X : step.Expected.X,
                          step.Expected.Y < 0 ? last.Y : step.Expected.Y};
    EXPECT_EQ(window.KeyCursor().Position, expected) << text;
    // One tick more, so that the timer's drawing also runs with a source this far off.
    window.TimerPhase->Fire();
  }
}

TEST(KeyboardCursor, ArrowFromAFarOffSourceStopsAtTheDrawingsEdge) {
  ExpectArrowsFromFarOffPoints<brisel::TFormBrisel>("brisel");
  ExpectArrowsFromFarOffPoints<quarnet::TFrmQuarnet>("quarnet");
}

// A far-off target picked up by keyboard is carried onto the drawing.
TEST(KeyboardCursor, FarOffTargetIsCarriedOntoTheDrawing) {
  testsupport::UseHeadlessBackend();
  brisel::TFormBrisel window;
  window.Activated();
  ASSERT_TRUE(window.ApplySceneText("brisel:v1:Q120,283:Z2147483647,-2147483648").Applied);
  Press(window, {'1'});
  Press(window, Space);
  // Makes sure that Space really picked the target up; otherwise the arrow below would move the
  // cursor alone.
  ASSERT_TRUE(window.Scene.MouseMode == core::TMouseMode::Dragging);
  Press(window, Right10);
  Press(window, Space);
  // One arrow to the right brings in both coordinates: x stops at the last column, and y goes from
  // -2147483648 to 0 although the key has no vertical step.
  EXPECT_EQ(window.Scene.ZeigerTable[1].Position, (TPoint{window.ClientWidth() - 1, 0}));
  EXPECT_EQ(window.Scene.ZeigerTable[1].Kind, core::TZeigerKind::Target);
}

TEST(SceneSpeech, AnnouncesEachEditOnceAndNothingOnTicks) {
  testsupport::UseHeadlessBackend();
  TRecordingHost host;
  brisel::TFormBrisel window;
  window.SetHost(&host);
  window.Activated();
  Press(window, Space);
  // The comma makes both presses the loop's body, so each target lies ten pixels to the right of
  // the one before and they fill slots 1 to 3.
  for (int i = 0; i < 3; ++i) Press(window, {vk::VK_RIGHT, vk::ssShift}), Press(window, ShiftF10);
  Press(window, {'2'});
  Press(window, Space);
  // Carrying is silent; only picking up and putting down are announced.
  Press(window, Down, 3);
  Press(window, Space);
  Press(window, {'3'});
  Press(window, ShiftF10);
  Press(window, {'P'});
  for (int i = 0; i < 5; ++i) window.TimerPhase->Fire();
  window.MenHalt->Click();  // already stopped: nothing new to say
  Press(window, {'P'});
  // An empty slot's digit still counts as taken, and the user is told why the cursor did not jump.
  Press(window, {'7'});
  const std::vector<std::string> expected = {"Quelle gesetzt",
                                             "Zielpunkt 1 gesetzt",
                                             "Zielpunkt 2 gesetzt",
                                             "Zielpunkt 3 gesetzt",
                                             "Zielpunkt 2 aufgenommen",
                                             "Zielpunkt 2 abgesetzt",
                                             "Zielpunkt 3 gelöscht",
                                             "angehalten",
                                             "läuft weiter",
                                             "Zielpunkt 7 nicht gesetzt"};
  // Comparing the whole list also proves the silences: the jumps to 2 and 3, the arrows, the five
  // ticks and the second stop added nothing.
  EXPECT_EQ(host.Said, expected);
  window.SetHost(nullptr);
}

// Quarnet shows no box for a full table; the screen reader still hears it.
// Presses that change nothing visible (a free slot dragged or deleted) say nothing.
TEST(SceneSpeech, QuarnetSaysWhenNoTargetSlotIsLeft) {
  testsupport::UseHeadlessBackend();
  TRecordingHost host;
  quarnet::TFrmQuarnet window;
  window.SetHost(&host);
  window.Activated();
  Click(window, TMouseButton::mbRight, {100, 100});  // deletes a free slot at StartPoint
  Click(window, TMouseButton::mbLeft, {101, 100});   // drags a free slot
  // The text after << is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(host.Said.empty()) << host.Said.front();
  // Eleven clicks 30 pixels apart, from x 30 to x 330: ten fill slots 1 to 10 and the eleventh
  // finds none free.
  for (int i = 1; i <= 11; ++i) Click(window, TMouseButton::mbRight, {30 * i, 400});
  ASSERT_EQ(host.Said.size(), 11u);
  EXPECT_EQ(host.Said[9], "Zielpunkt 10 gesetzt");
  EXPECT_EQ(host.Said[10], "Kein Zielpunkt mehr frei");
  window.SetHost(nullptr);
}

// An applied scene text is described at once and said in one message, not
// press by press.
TEST(SceneSpeech, AppliedSceneIsDescribedAndSaidOnce) {
  testsupport::UseHeadlessBackend();
  TRecordingHost host;
  brisel::TFormBrisel window;
  window.SetHost(&host);
  window.Activated();
  ASSERT_TRUE(window.ApplySceneText("brisel:v1:Q120,283:Z450,100:Z560,420").Applied);
  EXPECT_EQ(host.Said, std::vector<std::string>{"Szene übernommen"});
  const std::string& description = window.AccessibleDescription();
  // rfind with position 0 matches only at the start, so this checks the opening words and leaves
  // the text after them open.
  EXPECT_EQ(
      description.rfind("Quelle bei x 120, y 283. 2 Zielpunkte. Zielpunkt 1 bei x 450, y 100", 0),
      0u)
      << description;
  window.SetHost(nullptr);
}

// The share of the longest resultant, computed here from the phases in
// binary64, and the chain as the drawing lays it with whole-pixel steps.
double ShareOfPhases(const std::vector<std::int32_t>& phases) {
  // Adds one unit vector per phase, in degrees, and divides the length of the sum by their number.
  // Equal phases give 1 and opposite ones 0; phases 0 and 90 give hypot(1, 1) / 2, about 0.71. The
  // list must not be empty, since the division would then be 0 / 0.
  double x = 0, y = 0;
  for (const std::int32_t phase : phases) {
    x += std::cos(phase * std::numbers::pi / 180);
    y += std::sin(phase * std::numbers::pi / 180);
  }
  return std::hypot(x, y) / static_cast<double>(phases.size());
}

double DrawnShare(const core::TScene& scene, const std::vector<std::int32_t>& phases,
                  TPoint target) {
  // Lays the pointers end to end, each starting where the last one ended, so the rounding to
  // pixels adds up along the chain. The distance from the target is then divided by the length of
  // the chain stretched straight.
  TPoint end = target;
  for (const std::int32_t phase : phases) end = core::PointerEnd(end, scene.TargetLength, phase);
  return std::hypot(end.X - target.X, end.Y - target.Y) /
         (static_cast<double>(phases.size()) * scene.TargetLength);
}

// Builds the expected sentence from the scene itself, with shares computed apart from the window's
// own text, and compares it in full.
template <typename TWindow>
void ExpectDescribedShares(const std::vector<TPoint>& targets) {
  testsupport::UseHeadlessBackend();
  TWindow window;
  window.Activated();
  EXPECT_EQ(window.AccessibleDescription(), "Keine Quelle gesetzt. Keine Zielpunkte.");
  EXPECT_EQ(window.AccessibleName, programs::DrawingName);
  Click(window, TMouseButton::mbLeft, {150, 250});
  for (const TPoint& p : targets) Click(window, TMouseButton::mbRight, p);
  std::string expected = "Quelle bei x 150, y 250. ";
  int count = 0;
  std::string perTarget;
  // Goes through the slots rather than the clicked points, so that a target the program added
  // itself is counted and described under its own number.
  for (std::int32_t slot = 1; slot <= 10; ++slot) {
    const core::TZeiger& target = window.Scene.ZeigerTable[static_cast<std::size_t>(slot)];
    if (target.Kind != core::TZeigerKind::Target) continue;
    ++count;
    const auto phases = core::ComputeChainPhases(window.Scene.Model, window.Scene.Gitter,
                                                 {150, 250}, target.Position);
    const double share = ShareOfPhases(phases);
    // Ties the computed share to the picture. The tolerance leaves room for the whole-pixel steps
    // of the drawn chain.
    EXPECT_NEAR(share, DrawnShare(window.Scene, phases, target.Position), 0.03) << slot;
    // Rounds to the nearest whole percent, so 0.707 becomes 71.
    const auto percent = static_cast<int>(std::lround(share * 100));
    perTarget += " Zielpunkt " + std::to_string(slot) + " bei x " +
                 std::to_string(target.Position.X) + ", y " + std::to_string(target.Position.Y) +
                 ", Resultierende " + std::to_string(percent) + " Prozent der größten Länge.";
  }
  expected += std::to_string(count) + " Zielpunkte." + perTarget;
  EXPECT_EQ(window.AccessibleDescription(), expected);
  for (int i = 0; i < 7; ++i) window.TimerPhase->Fire();
  EXPECT_EQ(window.AccessibleDescription(), expected) << "the turn changes no share";
}

TEST(SceneSpeech, BriselDescribesSourceTargetsAndShares) {
  ExpectDescribedShares<brisel::TFormBrisel>({{500, 100}, {600, 180}, {420, 400}});
}

TEST(SceneSpeech, QuarnetDescribesTheMirrorTargetToo) {
  // Two clicks, but more targets than that in the text: the mirror target comes with the source.
  ExpectDescribedShares<quarnet::TFrmQuarnet>({{500, 270}, {300, 90}});
}

}  // namespace
