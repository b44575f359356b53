// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Another arrangement in a running window: as an edit of the scene, in the
// scene text, and the prepared experiments a teacher picks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/scene_text.h"
#include "programs/experiment_panel.h"
#include "programs/experiments.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/canvas_hash.h"
#include "tests/support/coloured_pixels.h"
#include "tests/support/headless_backend.h"

namespace experiment_window_test {

using platform::TMouseButton;

// Drives whole program windows without a display and checks that changing the experiment behaves
// as one edit: it reaches the scene, the picture, the announcements, the accessible description
// and the scene text together, or none of them. The tests select the headless backend before they
// build a window, then act through mouse events, timer ticks, scene text or panel input and
// compare the results. The later tests cover the prepared experiments, the conversion of a single
// field and the panel that joins them to the window. This host keeps announcements in order, so a
// test can read the latest or count them.
class TRecordingHost : public platform::TFormHost {
 public:
  void Announce(platform::TForm&, const std::string& text) override { Said.push_back(text); }
  std::vector<std::string> Said;
};

// Moves to the spot before pressing, in the order a real pointer delivers its events.
void Click(programs::TProgramWindow& window, TMouseButton button, int x, int y) {
  window.MouseMove(0, x, y);
  window.MouseDown(button, 0, x, y);
  window.MouseUp(button, 0, x, y);
}

// Fires the phase timer by hand, so the number of ticks is exact and does not depend on the clock.
void Ticks(programs::TProgramWindow& window, int count) {
  for (int i = 0; i < count; ++i) window.TimerPhase->Fire();
}

// A source and targets by mouse, some ticks.
void SetUpScene(programs::TProgramWindow& window) {
  // Puts the source at 120,250 and six targets on a slant from 300,60 to 500,410. The eight ticks
  // leave a drawn picture behind, so later comparisons don't run on an empty canvas.
  window.Activated();
  Click(window, TMouseButton::mbLeft, 120, 250);
  for (int i = 0; i < 6; ++i) Click(window, TMouseButton::mbRight, 300 + 40 * i, 60 + 70 * i);
  Ticks(window, 8);
}

TEST(ExperimentWindow, AChangeIsAnEditThatTheSceneTextCarriesAndStandardUndoes) {
  testsupport::UseHeadlessBackend();
  TRecordingHost host;
  brisel::TFormBrisel window;
  window.SetHost(&host);
  SetUpScene(window);
  const std::string plain = window.SceneText();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  ASSERT_EQ(plain.rfind("brisel:v1:Q120,250:Z300,60", 0), 0u) << plain;

  const std::string description = window.AccessibleDescription();
  ASSERT_TRUE(window.SetExperiment({2, 0, 20, 45}));
  EXPECT_EQ(host.Said.back(), "2 Elemente, Abstand 20 Pixel, Wellenlänge 4,5 Pixel");
  // Ends in the first word of the scene's own description. Cutting at size - 6 keeps those six
  // letters, so the remainder can be compared with the description taken before the change.
  const std::string told = "Versuch: 2 Elemente, Abstand 20 Pixel, Wellenlänge 4,5 Pixel. Quelle";
  EXPECT_EQ(window.AccessibleDescription().rfind(told, 0), 0u) << window.AccessibleDescription();
  EXPECT_NE(window.AccessibleDescription().substr(told.size() - 6), description)
      << "the shares follow the arrangement";
  const std::string twoSlits = window.SceneText();
  // The first nine characters of the plain text, "brisel:v1", give way to the v2 header and the
  // three changed values; the source and targets follow unaltered. The 45 tenths are written as
  // 4,5 with a decimal comma.
  EXPECT_EQ(twoSlits, "brisel:v2:N2:D20:L4,5" + plain.substr(9));
  Ticks(window, 5);

  // The same text in a fresh window: the same slots, the same picture.
  brisel::TFormBrisel copy;
  copy.Activated();
  ASSERT_TRUE(copy.ApplySceneText(twoSlits).Applied);
  EXPECT_EQ(copy.Scene.Experiment, (core::TExperiment{2, 0, 20, 45}));
  // Writing the text again must give the same string, or repeated saving and opening would drift.
  EXPECT_EQ(copy.SceneText(), twoSlits);

  window.ResetExperiment();
  // With the program's own values back, the experiment fields disappear and the header returns to
  // v1, so the text equals the first one exactly.
  EXPECT_EQ(window.SceneText(), plain);
  EXPECT_EQ(window.AccessibleDescription(), description);
  EXPECT_EQ(window.Scene.TargetLength, 16);
  window.SetHost(nullptr);
}

TEST(ExperimentWindow, ValuesBeyondTheBoundsChangeNothing) {
  testsupport::UseHeadlessBackend();
  TRecordingHost host;
  quarnet::TFrmQuarnet window;
  window.SetHost(&host);
  SetUpScene(window);
  const std::string text = window.SceneText();
  const std::uint64_t picture = testsupport::CanvasHash(window.Canvas);
  const std::size_t said = host.Said.size();
  // Each row spoils one field of the default {15, 15, 8, 30}: 16 rows, no columns, a spacing of 1,
  // and 201 tenths, a wavelength of 20.1.
  for (const core::TExperiment& bad :
       {core::TExperiment{16, 15, 8, 30}, core::TExperiment{15, 0, 8, 30},
        core::TExperiment{15, 15, 1, 30}, core::TExperiment{15, 15, 8, 201}}) {
    EXPECT_FALSE(window.SetExperiment(bad));
    EXPECT_EQ(window.SceneText(), text);
    EXPECT_EQ(testsupport::CanvasHash(window.Canvas), picture);
    EXPECT_EQ(window.Scene.Experiment, core::DefaultExperiment(core::QuarnetProgram));
  }
  EXPECT_EQ(host.Said.size(), said) << "nothing to announce";
  // The program's own values again: nothing to do.
  EXPECT_TRUE(window.SetExperiment(core::DefaultExperiment(core::QuarnetProgram)));
  // Setting the values already in force reports success, unlike a refusal, yet must not redraw.
  EXPECT_EQ(testsupport::CanvasHash(window.Canvas), picture);
  window.SetHost(nullptr);
}

// A changed window and a window that opened the changed scene from its
// text, ticked alike: after the next tick both show exactly the same, and
// no pixel of the old arrangement is left in the changed one.
TEST(ExperimentWindow, AfterAChangeTheNextTickShowsWhatTheSceneTextOpens) {
  testsupport::UseHeadlessBackend();
  quarnet::TFrmQuarnet changed, opened;
  SetUpScene(changed);
  opened.Activated();
  // The changes run one after another in the same two windows, so each starts over the picture of
  // the one before. Pixels left uncleared by an earlier arrangement would show up as a difference.
  for (const core::TExperiment& next :
       {core::TExperiment{2, 2, 20, 45}, core::TExperiment{15, 15, 2, 10},
        core::TExperiment{1, 15, 8, 30}}) {
    ASSERT_TRUE(changed.SetExperiment(next));
    ASSERT_TRUE(opened.ApplySceneText(changed.SceneText()).Applied);
    // The tick counter and the last angles are set by hand after the text is applied, so both
    // windows enter the tick in the same state. Otherwise the pictures could differ through their
    // histories rather than through the arrangement.
    opened.Scene.PhaseCount = changed.Scene.PhaseCount;
    for (int i = 0; i < core::SlotCount; ++i)
      opened.Scene.ZeigerTable[i].LastAngle = changed.Scene.ZeigerTable[i].LastAngle;
    Ticks(changed, 1);
    Ticks(opened, 1);
    // The clearing rectangle's outline (top row, left column) is left out.
    for (std::int32_t y = 1; y < changed.Canvas.Height(); ++y)
      for (std::int32_t x = 1; x < changed.Canvas.Width(); ++x)
        ASSERT_EQ(changed.Canvas.Pixel(x, y), opened.Canvas.Pixel(x, y)) << x << "," << y;
  }
}

TEST(ExperimentWindow, AViewInTheTextIsKeptAndWrittenBack) {
  testsupport::UseHeadlessBackend();
  brisel::TFormBrisel window;
  window.Activated();
  ASSERT_TRUE(window.ApplySceneText("brisel:v2:I:S:Q100,100").Applied);
  EXPECT_TRUE(window.Versuch().IntensityShown);
  EXPECT_TRUE(window.Versuch().ScreenShown);
  EXPECT_EQ(window.SceneText(), "brisel:v2:I:S:Q100,100");
  // A text without the view leaves it as it is.
  ASSERT_TRUE(window.ApplySceneText("brisel:v1:Q100,100").Applied);
  EXPECT_EQ(window.SceneText(), "brisel:v2:I:S:Q100,100");
  window.SetIntensityShown(false);
  EXPECT_EQ(window.SceneText(), "brisel:v2:S:Q100,100");
  window.SetScreenShown(false);
  // The header follows the content: one remaining view field still needs v2, and with none left
  // the text falls back to v1.
  EXPECT_EQ(window.SceneText(), "brisel:v1:Q100,100");
  // A fresh window opens the text with the view it carries.
  brisel::TFormBrisel fresh;
  fresh.Activated();
  ASSERT_TRUE(fresh.ApplySceneText("brisel:v2:N3:I:Q100,100").Applied);
  EXPECT_TRUE(fresh.Versuch().IntensityShown);
  EXPECT_FALSE(fresh.Versuch().ScreenShown);
  EXPECT_EQ(fresh.SceneText(), "brisel:v2:N3:I:Q100,100");
}

TEST(ExperimentWindow, AMangledFieldSaysWhichAndLeavesTheScene) {
  testsupport::UseHeadlessBackend();
  brisel::TFormBrisel window;
  SetUpScene(window);
  // A non-default experiment is set first, so that a failed text which silently restored the
  // defaults would be noticed.
  ASSERT_TRUE(window.SetExperiment({3, 0, 9, 35}));
  Ticks(window, 2);
  const std::string text = window.SceneText();
  const std::uint64_t picture = testsupport::CanvasHash(window.Canvas);
  // Only N is out of range; the source at 1,1 reads well. The scene must stay whole all the same,
  // so nothing may be applied before the entire text has been accepted.
  const auto result = window.ApplySceneText("brisel:v2:N40:Q1,1");
  EXPECT_FALSE(result.Applied);
  EXPECT_EQ(result.German, "Die Zahl der Elemente (N) muss zwischen 1 und 30 liegen.");
  EXPECT_EQ(result.English, "the number of elements (N) must lie between 1 and 30");
  EXPECT_EQ(window.SceneText(), text);
  EXPECT_EQ(testsupport::CanvasHash(window.Canvas), picture);
  EXPECT_EQ(window.Scene.Experiment, (core::TExperiment{3, 0, 9, 35}));
}

// Opens the prepared experiments in turn in one window of the given type. Each therefore has to
// replace the scene and arrangement left by its predecessor, not merely work in a fresh window.
template <typename TWindow>
void ExpectPreparedExperimentsOpen(const core::TProgramDescription& program) {
  TWindow window;
  SetUpScene(window);
  const auto prepared = programs::PreparedExperiments(program);
  std::set<std::string> names;
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    const auto result = window.OpenPreparedExperiment(i);
    ASSERT_TRUE(result.Applied) << prepared[i].Name << ": " << result.English;
    // Compares the strings, not the scenes, so a prepared text must already be in the exact form
    // the window writes: field order, number format and header version.
    EXPECT_EQ(window.SceneText(), prepared[i].SceneText) << "written as it is kept";
    // insert reports false in second when the name is already there, so two experiments with one
    // name fail here.
    EXPECT_TRUE(names.insert(prepared[i].Name).second) << prepared[i].Name;
    Ticks(window, 3);
    EXPECT_TRUE(testsupport::AnyColoured(window.Canvas)) << prepared[i].Name << " shows chains";
  }
  // The index just past the end is answered with a result that says not applied.
  EXPECT_FALSE(window.OpenPreparedExperiment(prepared.size()).Applied);
}

TEST(PreparedExperiments, EachOpensAsItsTextSays) {
  testsupport::UseHeadlessBackend();
  ExpectPreparedExperimentsOpen<brisel::TFormBrisel>(core::BriselProgram);
  ExpectPreparedExperimentsOpen<quarnet::TFrmQuarnet>(core::QuarnetProgram);
}

// What each prepared experiment is meant to show, from its arrangement.
TEST(PreparedExperiments, ShowWhatTheirNamesPromise) {
  const auto experimentOf = [](const core::TProgramDescription& program, const char* text) {
    const core::TSceneTextResult read = core::ReadSceneText(text, program);
    EXPECT_TRUE(read.Ok()) << text;
    // A text without experiment fields leaves the optional empty, which means the program's own
    // values, not an error.
    return read.Scene.Experiment.value_or(core::DefaultExperiment(program));
  };
  const auto brisel = programs::PreparedExperiments(core::BriselProgram);
  ASSERT_EQ(brisel.size(), 5u);
  EXPECT_EQ(experimentOf(core::BriselProgram, brisel[0].SceneText).RowCount, 2);
  EXPECT_EQ(experimentOf(core::BriselProgram, brisel[1].SceneText).RowCount, 3);
  EXPECT_EQ(experimentOf(core::BriselProgram, brisel[2].SceneText).RowCount, 5);
  EXPECT_EQ(experimentOf(core::BriselProgram, brisel[3].SceneText),
            core::DefaultExperiment(core::BriselProgram));
  const core::TExperiment wide = experimentOf(core::BriselProgram, brisel[4].SceneText);
  // The first order lies where the sine equals wavelength over spacing. Multiplying the spacing by
  // ten compares tenths with tenths and avoids a division. Brisel's default, 20 against 10 * 5 =
  // 50, gives a sine of 0.4; here the left side must be the larger, so no first order exists.
  EXPECT_GT(wide.WavelengthTenths, 10 * wide.Spacing) << "sin of the first order beyond 1";

  const auto quarnet = programs::PreparedExperiments(core::QuarnetProgram);
  ASSERT_EQ(quarnet.size(), 4u);
  const core::TExperiment line = experimentOf(core::QuarnetProgram, quarnet[0].SceneText);
  EXPECT_EQ(line.RowCount, 1);
  EXPECT_EQ(line.ColCount, 15);
  const core::TExperiment square = experimentOf(core::QuarnetProgram, quarnet[1].SceneText);
  EXPECT_EQ(square.RowCount, 2);
  EXPECT_EQ(square.ColCount, 2);
  const core::TExperiment quarnetWide = experimentOf(core::QuarnetProgram, quarnet[3].SceneText);
  EXPECT_GT(quarnetWide.WavelengthTenths, 10 * quarnetWide.Spacing);
}

}  // namespace experiment_window_test

namespace experiment_window_test {

TEST(ExperimentFields, InputGivesTheArrangementOrNothing) {
  using programs::ExperimentWithField;
  const core::TExperiment brisel = core::DefaultExperiment(core::BriselProgram);
  const core::TExperiment quarnet = core::DefaultExperiment(core::QuarnetProgram);
  struct TCase {
    const core::TProgramDescription* Program;
    const char* Id;
    double Value;
    std::optional<core::TExperiment> Expected;
  };
  const TCase cases[] = {
      {&core::BriselProgram, "elements", 2, core::TExperiment{2, 0, 5, 20}},
      {&core::BriselProgram, "elements", 30, core::TExperiment{30, 0, 5, 20}},
      {&core::BriselProgram, "elements", 31, std::nullopt},
      {&core::BriselProgram, "elements", 0, std::nullopt},
      {&core::BriselProgram, "elements", 2.5, std::nullopt},
      {&core::BriselProgram, "rows", 2, std::nullopt},
      {&core::BriselProgram, "columns", 2, std::nullopt},
      {&core::BriselProgram, "spacing", 40, core::TExperiment{15, 0, 40, 20}},
      {&core::BriselProgram, "spacing", 1, std::nullopt},
      {&core::BriselProgram, "wavelength", 4.5, core::TExperiment{15, 0, 5, 45}},
      {&core::BriselProgram, "wavelength", 0.1 * 45, core::TExperiment{15, 0, 5, 45}},
      {&core::BriselProgram, "wavelength", 4.55, std::nullopt},
      {&core::BriselProgram, "wavelength", 20.1, std::nullopt},
      {&core::BriselProgram, "wavelength", std::nan(""), std::nullopt},
      {&core::BriselProgram, "intensity", 1, std::nullopt},
      {&core::QuarnetProgram, "rows", 1, core::TExperiment{1, 15, 8, 30}},
      {&core::QuarnetProgram, "columns", 2, core::TExperiment{15, 2, 8, 30}},
      {&core::QuarnetProgram, "columns", 16, std::nullopt},
      {&core::QuarnetProgram, "elements", 2, std::nullopt},
      {&core::QuarnetProgram, "wavelength", 1, core::TExperiment{15, 15, 8, 10}},
  };
  for (const TCase& c : cases) {
    // Starts from the default of the row's own program, so the expected values differ from it in
    // the edited field alone.
    const core::TExperiment& shown = c.Program->IsLattice ? quarnet : brisel;
    EXPECT_EQ(ExperimentWithField(*c.Program, shown, c.Id, c.Value), c.Expected)
        << c.Program->Name << " " << c.Id << " " << c.Value;
  }
}

}  // namespace experiment_window_test

namespace experiment_window_test {

// Looks up a control by its id. A missing one is recorded as a failure and replaced by an empty
// static control, so the caller still has something valid to read and the test runs on.
const platform::TPanelControl& Field(const programs::TProgramWindow& window, const char* id) {
  const platform::TPanelControl* control = window.Panel().Find(id);
  EXPECT_NE(control, nullptr) << id;
  static const platform::TPanelControl none;
  return control ? *control : none;
}

// The panel's fields change the scene, show its values, and the map of the
// old arrangement is made afresh in the host's next steps.
TEST(ExperimentPanel, FieldsChangeTheSceneAndShowItsValues) {
  testsupport::UseHeadlessBackend();
  quarnet::TFrmQuarnet window;
  SetUpScene(window);
  EXPECT_EQ(Field(window, "rows").Value, 15);
  EXPECT_EQ(Field(window, "columns").Max, 15);
  EXPECT_EQ(Field(window, "wavelength").Value, 3);
  EXPECT_EQ(Field(window, "wavelength").Step, 0.1);
  // Nothing to restore while the values are the program's own; the control becomes usable after
  // the first change below.
  EXPECT_FALSE(Field(window, "standard").Enabled);
  EXPECT_EQ(window.Panel().Find("elements"), nullptr) << "Quarnet has rows and columns";
  window.SetIntensityShown(true);
  // StepUnderlay returns true while work remains. Running it to the end first is what gives the
  // later check its meaning: a true after the edit can then only come from a restart.
  while (window.StepUnderlay()) {
  }
  ASSERT_TRUE(window.PanelInput("columns", 1));
  ASSERT_TRUE(window.PanelInput("wavelength", 4.6));
  EXPECT_FALSE(window.PanelInput("rows", 16));
  EXPECT_FALSE(window.PanelInput("spacing", 2.5));
  // The accepted edits add up, one column and then 46 tenths, while the refused 16 rows and
  // spacing of 2.5 leave no trace.
  EXPECT_EQ(window.Scene.Experiment, (core::TExperiment{15, 1, 8, 46}));
  EXPECT_EQ(Field(window, "columns").Value, 1);
  EXPECT_DOUBLE_EQ(Field(window, "wavelength").Value, 4.6);
  EXPECT_TRUE(Field(window, "standard").Enabled);
  EXPECT_TRUE(window.StepUnderlay()) << "the map starts again for the new arrangement";
  ASSERT_TRUE(window.PanelKey(programs::StandardKey));
  EXPECT_EQ(window.Scene.Experiment, core::DefaultExperiment(core::QuarnetProgram));

  const auto& prepared = Field(window, "prepared");
  EXPECT_EQ(prepared.Value, 0) << "a scene of the user's own";
  // One entry more than there are experiments, because choice 0 stands for a scene that is not a
  // prepared one.
  EXPECT_EQ(prepared.Choices.size(),
            programs::PreparedExperiments(core::QuarnetProgram).size() + 1);
  // Choice 0 only reports a state and names no scene to open, so picking it is refused.
  EXPECT_FALSE(window.PanelInput("prepared", 0));
  // Choices are shifted by one against the list: 2 opens the prepared experiment at index 1, two
  // rows by two columns with spacing 20 and wavelength 4.5.
  ASSERT_TRUE(window.PanelInput("prepared", 2));
  EXPECT_EQ(Field(window, "prepared").Value, 2);
  EXPECT_EQ(window.Scene.Experiment, (core::TExperiment{2, 2, 20, 45}));
  EXPECT_TRUE(window.Versuch().IntensityShown) << "the view stays";
}

}  // namespace experiment_window_test
