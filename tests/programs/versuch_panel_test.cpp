// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The "Versuch" panel as the window base keeps it: off at the start, worked
// by its keys and by input, the chain table following the target last
// touched, the copied texts, and a canvas that the panel never draws into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/gitter.h"
#include "core/intensity_map.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/canvas_hash.h"
#include "tests/support/exact_phase.h"

namespace {

using platform::TMouseButton;
using platform::TPanelKind;

class TPanelHost : public platform::TFormHost {
 public:
  void Announce(platform::TForm&, const std::string& text) override { Said.push_back(text); }
  void PanelChanged(platform::TForm&) override { ++PanelChanges; }
  void UnderlayChanged(platform::TForm&, const platform::TRect& r) override {
    UnderlayRects.push_back(r);
  }
  void CopyText(platform::TForm&, const std::string& text) override { Copied.push_back(text); }
  std::vector<std::string> Said;
  std::vector<std::string> Copied;
  std::vector<platform::TRect> UnderlayRects;
  int PanelChanges = 0;
};

void RightClickAt(programs::TProgramWindow& w, int x, int y) {
  w.MouseMove(0, x, y);
  w.MouseDown(TMouseButton::mbRight, 0, x, y);
  w.MouseUp(TMouseButton::mbRight, 0, x, y);
}

void LeftClickAt(programs::TProgramWindow& w, int x, int y) {
  w.MouseMove(0, x, y);
  w.MouseDown(TMouseButton::mbLeft, 0, x, y);
  w.MouseUp(TMouseButton::mbLeft, 0, x, y);
}

void DragPoint(programs::TProgramWindow& w, int x0, int y0, int x1, int y1) {
  w.MouseMove(0, x0, y0);
  w.MouseDown(TMouseButton::mbLeft, 0, x0, y0);
  w.MouseMove(0, x1, y1);
  w.MouseUp(TMouseButton::mbLeft, 0, x1, y1);
}

// Brisel in its panel host, activated, with one target set.
class BriselWithATarget : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetHost(&host);
    window.Activated();
    RightClickAt(window, 600, 100);
  }
  TPanelHost host;
  brisel::TFormBrisel window;
};

// A number as the panel writes it, with a decimal comma.
double Number(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return std::stod(text);
}

const platform::TPanelControl& Control(const programs::TProgramWindow& w, const char* id) {
  const platform::TPanelControl* control = w.Panel().Find(id);
  EXPECT_NE(control, nullptr) << id;
  static const platform::TPanelControl none;
  return control ? *control : none;
}

TEST(VersuchPanel, StartsClosedWithEverythingOffAndOneKeyPerControl) {
  brisel::TFormBrisel window;
  window.Activated();
  const platform::TPanel& panel = window.Panel();
  EXPECT_EQ(panel.Title, "Versuch");
  EXPECT_FALSE(window.Versuch().Open);
  EXPECT_FALSE(Control(window, "intensity").Checked);
  EXPECT_EQ(Control(window, "intensity").Caption, "Intensität");
  EXPECT_FALSE(Control(window, "screen").Checked);
  EXPECT_EQ(Control(window, "screen").Caption, "Schirm");
  EXPECT_FALSE(Control(window, "curve").Visible);
  EXPECT_FALSE(Control(window, "copy-chain").Enabled) << "no target, nothing to copy";
  EXPECT_FALSE(window.Underlay().Shown);
  std::vector<platform::TKeyCode> keys;
  for (const auto& control : panel.Controls) {
    // Toggles and buttons have a letter; number fields and choices take
    // their values in the panel (Tab, arrows, digits).
    const bool worked = control.Kind == TPanelKind::Toggle || control.Kind == TPanelKind::Button;
    EXPECT_EQ(control.Key != 0, worked) << control.Id;
    if (control.Key == 0) continue;
    for (const auto key : keys) EXPECT_NE(key, control.Key) << control.Id;
    keys.push_back(control.Key);
  }
}

// I and S on the drawing flip the map and the screen, say so once each, and
// draw nothing: the canvas equals that of the same session without them.
TEST(VersuchPanel, KeysOnTheDrawingToggleAndAnnounceWithoutDrawing) {
  TPanelHost host;
  quarnet::TFrmQuarnet window, plain;
  window.SetHost(&host);
  for (auto* w : {&window, &plain}) {
    w->Activated();
    RightClickAt(*w, 500, 120);
  }
  host.Said.clear();
  ASSERT_TRUE(window.KeyDown('I', 0));
  ASSERT_TRUE(window.KeyDown('S', 0));
  EXPECT_TRUE(window.Versuch().IntensityShown);
  EXPECT_TRUE(window.Versuch().ScreenShown);
  EXPECT_TRUE(Control(window, "intensity").Checked);
  EXPECT_TRUE(Control(window, "curve").Visible);
  ASSERT_TRUE(window.KeyDown('I', 0));
  EXPECT_FALSE(window.Versuch().IntensityShown);
  EXPECT_EQ(host.Said, (std::vector<std::string>{"Intensität an", "Schirm an", "Intensität aus"}));
  EXPECT_FALSE(window.KeyDown('I', platform::ssCtrl)) << "Ctrl+I is the host's";
  ASSERT_FALSE(host.UnderlayRects.empty());
  EXPECT_EQ(host.UnderlayRects.back(), (platform::TRect{0, 0, 819, 541}));
  for (auto* w : {&window, &plain}) w->TimerPhase->Fire();
  EXPECT_EQ(testsupport::CanvasHash(window.Canvas), testsupport::CanvasHash(plain.Canvas));
}

TEST(VersuchPanel, InputByIdChecksTheControlAndTheValue) {
  brisel::TFormBrisel window;
  window.Activated();
  EXPECT_TRUE(window.PanelInput("screen", 1));
  EXPECT_TRUE(window.PanelInput("screen", 1)) << "setting, not flipping";
  EXPECT_TRUE(window.Versuch().ScreenShown);
  EXPECT_FALSE(window.PanelInput("nonsense", 1));
  EXPECT_FALSE(window.PanelInput("chain", 1)) << "a table takes no input";
  EXPECT_FALSE(window.PanelInput("copy-chain", 0)) << "disabled without a target";
  window.SetScreenShown(false);
  EXPECT_FALSE(Control(window, "screen").Checked);
}

// The table lists the chain of the target last set, dragged, or reached by
// the keyboard cursor: one row per pointer in chain order, its element and
// its phase modulo 360 as an integer reference computes it.
template <typename TWindow>
void CheckTableFollowsTheTargets(int pointers) {
  TPanelHost host;
  TWindow window;
  window.SetHost(&host);
  window.Activated();
  RightClickAt(window, 600, 100);  // target in the first free slot
  const int first = window.Scene.SelectedIndex;
  RightClickAt(window, 650, 400);
  const int second = window.Scene.SelectedIndex;
  EXPECT_EQ(window.Versuch().TableSlot, second);
  EXPECT_EQ(window.Versuch().ScreenSlot, second);
  DragPoint(window, 600, 100, 620, 90);
  EXPECT_EQ(window.Versuch().TableSlot, first);
  EXPECT_EQ(window.Versuch().ScreenSlot, first);
  ASSERT_TRUE(window.KeyDown(static_cast<platform::TKeyCode>('0' + second), 0));
  EXPECT_EQ(window.Versuch().TableSlot, second) << "the keyboard cursor on it";
  EXPECT_EQ(window.Versuch().ScreenSlot, first) << "the screen stays with the last moved";

  const platform::TPanelControl& table = Control(window, "chain");
  EXPECT_EQ(table.Caption, "Zeigerkette von Zielpunkt " + std::to_string(second));
  ASSERT_EQ(table.Rows.size(), static_cast<std::size_t>(pointers));
  const core::TScene& scene = window.Scene;
  const auto inverse =
      scene.Program->IsLattice ? exact::QuarnetInverseWavelength : exact::BriselInverseWavelength;
  const double wavelength = scene.Program->IsLattice ? 3 : 2;
  std::size_t k = 0;
  core::ForEachChainElement(*scene.Program, scene.Gitter, [&](core::TPoint element) {
    const auto phase = exact::PathPhase(scene.ZeigerTable[0].Position, element,
                                        scene.ZeigerTable[second].Position, inverse);
    ASSERT_LT(k, table.Rows.size());
    const std::vector<std::string>& row = table.Rows[k];
    if (!scene.Program->IsLattice) {
      EXPECT_EQ(row[0], std::to_string(k + 1));
    }
    const double length =
        std::ldexp(static_cast<double>(phase.length.mantissa), phase.length.exponent);
    EXPECT_NEAR(Number(row[row.size() - 2]), length / wavelength, 0.0005 + 1e-9) << k;
    EXPECT_EQ(row.back(), std::to_string((phase.degrees % 360 + 360) % 360)) << k;
    ++k;
  });
  EXPECT_EQ(k, table.Rows.size());
  EXPECT_EQ(table.Summary.find("Zielpunkt " + std::to_string(second) + ": " +
                               std::to_string(pointers) + " Zeiger, Anteil der Resultierenden "),
            0u)
      << table.Summary;

  RightClickAt(window, 650, 400);  // deletes the table's target
  EXPECT_TRUE(Control(window, "chain").Rows.empty());
  EXPECT_FALSE(Control(window, "copy-chain").Enabled);
}

TEST(VersuchPanel, TableFollowsTheTargetLastTouchedBrisel) {
  CheckTableFollowsTheTargets<brisel::TFormBrisel>(15);
}

TEST(VersuchPanel, TableFollowsTheTargetLastTouchedQuarnet) {
  CheckTableFollowsTheTargets<quarnet::TFrmQuarnet>(225);
}

// The copied text holds the shown table's cells, tab-separated, and the share.
TEST_F(BriselWithATarget, CopyPutsTheTableOnTheClipboardByButtonAndByKey) {
  ASSERT_TRUE(window.PanelInput("copy-chain", 0));
  ASSERT_TRUE(window.KeyDown('T', 0));
  ASSERT_EQ(host.Copied.size(), 2u);
  EXPECT_EQ(host.Copied[0], host.Copied[1]);
  std::string expected = "Element\tWeg (Wellenlängen)\tPhase (Grad)\n";
  for (const auto& row : Control(window, "chain").Rows)
    expected += row[0] + "\t" + row[1] + "\t" + row[2] + "\n";
  const std::string& text = host.Copied[0];
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  EXPECT_EQ(text.substr(expected.size(), 7), "Anteil\t");
  EXPECT_EQ(host.Said.back(), "Tabelle kopiert");
}

// The curve along the screen through the target last moved: at the target
// it agrees with that target's share within 0.01; the plot marks the target
// at its row, and the copied curve has one line per row of the drawing.
TEST(VersuchPanel, CurveMeetsTheChainsShareAtTheTarget) {
  TPanelHost host;
  for (const bool lattice : {false, true}) {
    std::unique_ptr<programs::TProgramWindow> window;
    if (lattice)
      window = std::make_unique<quarnet::TFrmQuarnet>();
    else
      window = std::make_unique<brisel::TFormBrisel>();
    window->SetHost(&host);
    window->Activated();
    RightClickAt(*window, 500, 200);
    DragPoint(*window, 500, 200, 430, 260);
    window->SetScreenShown(true);
    const platform::TPanelControl& plot = Control(*window, "curve");
    ASSERT_EQ(plot.Samples.size(), 541u);
    const auto target = std::find_if(plot.Marks.begin(), plot.Marks.end(),
                                     [](const platform::TPlotMark& m) { return m.Emphasized; });
    ASSERT_NE(target, plot.Marks.end());
    EXPECT_DOUBLE_EQ(target->X, 260.0 / 540.0);
    const bool orders = std::any_of(plot.Marks.begin(), plot.Marks.end(),
                                    [](const platform::TPlotMark& m) { return !m.Emphasized; });
    EXPECT_EQ(orders, !lattice) << "order marks in Brisel only";
    const std::string curve = window->PanelCopyText("curve");
    EXPECT_EQ(std::count(curve.begin(), curve.end(), '\n'), 542);
    const std::string line = "\n260\t";
    const std::size_t at = curve.find(line) + line.size();
    const double value = Number(curve.substr(at, curve.find('\t', at) - at));
    const std::string& summary = Control(*window, "chain").Summary;
    const std::string share = "Anteil der Resultierenden ";
    const std::size_t s = summary.find(share) + share.size();
    EXPECT_NEAR(value, Number(summary.substr(s, summary.find(' ', s) - s)), 0.01) << lattice;
  }
}

TEST_F(BriselWithATarget, OpenPanelLetsTheDescriptionReachTheChainTable) {
  const std::string closed = window.AccessibleDescription();
  EXPECT_EQ(closed.find("Versuch"), std::string::npos);
  window.SetPanelOpen(true);
  const std::string open = window.AccessibleDescription();
  EXPECT_EQ(open.substr(0, closed.size()), closed);
  EXPECT_NE(open.find("Tafel Versuch: Zielpunkt 1: 15 Zeiger"), std::string::npos) << open;
}

TEST_F(BriselWithATarget, HostHearsOfChangesNotOfTicks) {
  const int afterEdit = host.PanelChanges;
  EXPECT_GT(afterEdit, 0);
  for (int i = 0; i < 5; ++i) window.TimerPhase->Fire();
  EXPECT_EQ(host.PanelChanges, afterEdit);
  window.SetScreenShown(true);
  EXPECT_EQ(host.PanelChanges, afterEdit + 1);
}

// The map under the canvas: not shown without a source or while off; with
// both, the host's steps lay in the map of this source and grating (the
// same shades as a map computed alone) and report what they changed; a new
// source starts it again.
TEST(VersuchPanel, MapFollowsTheSourceInTheHostsSteps) {
  TPanelHost host;
  brisel::TFormBrisel window;
  window.SetHost(&host);
  window.Activated();
  window.SetIntensityShown(true);
  EXPECT_FALSE(window.Underlay().Shown) << "no source yet";
  EXPECT_FALSE(window.StepUnderlay());
  auto run = [&] {
    host.UnderlayRects.clear();
    int steps = 1;
    while (window.StepUnderlay()) ++steps;
    return steps;
  };
  for (const auto& [x, y] : {std::pair{150, 300}, std::pair{220, 120}}) {
    LeftClickAt(window, x, y);
    EXPECT_GT(run(), 2) << "in steps, coarse first";
    EXPECT_EQ(host.UnderlayRects.front(), (platform::TRect{0, 0, 819, 541})) << "started afresh";
    const platform::TUnderlay underlay = window.Underlay();
    ASSERT_TRUE(underlay.Shown);
    ASSERT_EQ(underlay.Width, 819);
    core::TIntensityMap alone;
    alone.Start(core::BriselProgram, window.Scene.Gitter, {x, y}, 819, 541);
    while (!alone.Step(1 << 20)) {
    }
    EXPECT_TRUE(std::equal(underlay.Shades, underlay.Shades + 819 * 541, alone.ShadeRow(0)));
  }
  RightClickAt(window, 600, 100);  // a target: the map stays
  EXPECT_EQ(run(), 1);
  window.SetIntensityShown(false);
  EXPECT_FALSE(window.Underlay().Shown);
}

TEST(VersuchPanel, AnAppliedSceneShowsTheChainOfItsLastTarget) {
  quarnet::TFrmQuarnet window;
  window.Activated();
  window.SetScreenShown(true);
  ASSERT_TRUE(window.ApplySceneText("quarnet:v1:Q120,283:Z450,100:Z560,420:Z300,500").Applied);
  EXPECT_EQ(window.Versuch().TableSlot, 3);
  EXPECT_EQ(window.Versuch().ScreenSlot, 3);
  EXPECT_EQ(Control(window, "chain").Rows.size(), 225u);
  EXPECT_EQ(Control(window, "curve").Samples.size(), 541u);
}

}  // namespace
