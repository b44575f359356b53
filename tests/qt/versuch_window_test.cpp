// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The "Versuch" tool window beside the real main window: opened with F2,
// worked by keyboard only, read by its accessible names; and the picture
// under the canvas, which the drawing area shows where the canvas is white.
#include "platform/qt/versuch_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include "programs/experiments.h"
#include "tests/qt/program_window.h"
#include "tests/support/shaded_form.h"

namespace qt_test {
namespace {

using platform::TMouseButton;

using testsupport::TShadedBrisel;
TShadedBrisel* ShadedGlobal = nullptr;

struct ShadedBrisel : Brisel {
  using Form = TShadedBrisel;
  static Form*& Global() { return ShadedGlobal; }
};

template <typename TProgram>
class VersuchWindow : public ProgramWindow<TProgram> {
 protected:
  void SetUp() override {
    ProgramWindow<TProgram>::SetUp();
    QStringList arguments{"--versuch", "brisel:v1"};
    platform::qt::InstallVersuchPanel(*this->window, arguments);
    EXPECT_EQ(arguments, QStringList{"brisel:v1"}) << "the option is taken out";
    panel = platform::qt::VersuchWindowOf(*this->window);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(this->WaitForPhase(2));
  }
  QWidget& Control(const char* id) const {
    QWidget* widget = panel->ControlWidget(id);
    EXPECT_NE(widget, nullptr) << id;
    return widget ? *widget : *panel;
  }
  platform::qt::TVersuchWindow* panel = nullptr;
};

using BriselVersuch = VersuchWindow<Brisel>;
using QuarnetVersuch = VersuchWindow<Quarnet>;
using ShadedVersuch = VersuchWindow<ShadedBrisel>;

// --versuch opens it once the window is up; F2 closes and opens it, on the
// main window and on itself; then Tab, Space and the letters alone work it.
TEST_F(BriselVersuch, KeyboardOnlyOpensWorksAndClosesIt) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }));
  EXPECT_TRUE(program->Versuch().Open);
  EXPECT_EQ(panel->windowTitle(), "Versuch");
  QTest::keyClick(panel, Qt::Key_F2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
  EXPECT_FALSE(program->Versuch().Open);
  QTest::keyClick(window->windowHandle(), Qt::Key_F2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }));

  auto& intensity = dynamic_cast<QAbstractButton&>(Control("intensity"));
  auto& screen = dynamic_cast<QAbstractButton&>(Control("screen"));
  QWindow* keyboard = panel->windowHandle();
  EXPECT_EQ(panel->focusWidget(), &intensity) << "the first control has the keyboard";
  QTest::keyClick(keyboard, Qt::Key_Space);
  EXPECT_TRUE(intensity.isChecked());
  EXPECT_TRUE(program->Versuch().IntensityShown);
  QTest::keyClick(keyboard, Qt::Key_S);  // a letter reaches the panel through the box
  EXPECT_TRUE(program->Versuch().ScreenShown);
  EXPECT_TRUE(screen.isChecked());
  EXPECT_TRUE(Control("curve").isVisible()) << "the curve shows with the screen";
  QTest::keyClick(keyboard, Qt::Key_Tab);
  EXPECT_EQ(panel->focusWidget(), &screen);
  QTest::keyClick(keyboard, Qt::Key_Space);
  EXPECT_FALSE(program->Versuch().ScreenShown);
  QTest::keyClick(keyboard, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
  QTest::keyClick(window->windowHandle(), Qt::Key_I);  // the drawing's own key
  EXPECT_FALSE(intensity.isChecked());
  EXPECT_FALSE(program->Versuch().IntensityShown);
}

// What a screen reader is told: every control by its German name, the
// table with its rows and what it sums up; and the copy button's text.
TEST_F(QuarnetVersuch, ControlsCarryNamesAndTheTableItsChain) {
  ClickAt(Qt::LeftButton, QPoint(150, 300));  // source and mirrored target 1
  ClickAt(Qt::RightButton, QPoint(600, 120));
  const std::int32_t slot = scene->SelectedIndex;
  const char* names[][2] = {{"intensity", "Intensität"},
                            {"screen", "Schirm"},
                            {"curve", "Schirmkurve"},
                            {"copy-curve", "Kurve kopieren"},
                            {"copy-chain", "Tabelle kopieren"}};
  for (const auto& [id, name] : names) EXPECT_EQ(Control(id).accessibleName(), name) << id;
  auto& table = dynamic_cast<QTableWidget&>(Control("chain"));
  EXPECT_EQ(table.accessibleName(), QString("Zeigerkette von Zielpunkt %1").arg(slot));
  EXPECT_EQ(table.rowCount(), 225);
  EXPECT_EQ(table.horizontalHeaderItem(3)->text(), "Phase (Grad)");
  EXPECT_TRUE(table.accessibleDescription().startsWith(
      QString("Zielpunkt %1: 225 Zeiger, Anteil der Resultierenden ").arg(slot)));
  QGuiApplication::clipboard()->clear();
  dynamic_cast<QAbstractButton&>(Control("copy-chain")).click();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), program->PanelCopyText("chain"));
}

// The arrangement's fields by keyboard: Tab reaches each, the arrow keys
// step it, the scene follows, and R returns to the program's own; each
// control carries its German name.
TEST_F(BriselVersuch, ArrangementFieldsByKeyboardOnly) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }));
  const char* names[][2] = {{"elements", "Elemente"},
                            {"spacing", "Abstand in Pixel"},
                            {"wavelength", "Wellenlänge in Pixel"},
                            {"standard", "Standard"},
                            {"prepared", "Vorbereiteter Versuch"}};
  for (const auto& [id, name] : names) EXPECT_EQ(Control(id).accessibleName(), name) << id;
  QWindow* keyboard = panel->windowHandle();
  const auto tabTo = [&](const char* id) {
    for (int i = 0; i < 30 && panel->focusWidget() != &Control(id); ++i)
      QTest::keyClick(keyboard, Qt::Key_Tab);
    return panel->focusWidget() == &Control(id);
  };
  ASSERT_TRUE(tabTo("elements"));
  QTest::keyClick(keyboard, Qt::Key_Down);
  QTest::keyClick(keyboard, Qt::Key_Down);
  EXPECT_EQ(scene->Experiment.RowCount, 13);
  ASSERT_TRUE(tabTo("wavelength"));
  QTest::keyClick(keyboard, Qt::Key_Up);
  EXPECT_EQ(scene->Experiment.WavelengthTenths, 21);
  EXPECT_EQ(program->SceneText(), "brisel:v2:N13:L2,1");
  EXPECT_TRUE(Control("standard").isEnabled());
  // A number field keeps its letters; on the button, and on the drawing, R
  // is "Standard".
  ASSERT_TRUE(tabTo("standard"));
  QTest::keyClick(keyboard, Qt::Key_R);
  EXPECT_EQ(scene->Experiment, core::DefaultExperiment(core::BriselProgram));
  EXPECT_FALSE(Control("standard").isEnabled());
  ASSERT_TRUE(tabTo("spacing"));
  QTest::keyClick(keyboard, Qt::Key_Up);
  EXPECT_EQ(scene->Experiment.Spacing, 6);
  QTest::keyClick(window->windowHandle(), Qt::Key_R);
  EXPECT_EQ(scene->Experiment, core::DefaultExperiment(core::BriselProgram));
  ASSERT_TRUE(tabTo("prepared"));
  QTest::keyClick(keyboard, Qt::Key_Down);  // the first prepared experiment
  EXPECT_EQ(scene->Experiment.RowCount, 2);
  EXPECT_EQ(program->SceneText(), programs::PreparedExperiments(core::BriselProgram)[0].SceneText);
}

// Map on, then a tick, an erase by a press and a drag: the drawing area
// shows the shade wherever the canvas is white and the canvas elsewhere, and
// the canvas holds exactly the pixels of the same session with the map off.
TEST_F(ShadedVersuch, TheShadeShowsWhereTheCanvasIsWhiteAndTheCanvasStaysAsItIs) {
  window->Dispatch(nullptr, [&] { program->PauseAnimation(); });
  brisel::TFormBrisel plain;
  plain.SetClientSize(form->ClientWidth(), form->ClientHeight());
  plain.Activated();
  for (std::int32_t i = 0; i < scene->PhaseCount; ++i) plain.TimerPhaseTimer(nullptr);
  plain.PauseAnimation();
  auto tick = [&] {
    window->Dispatch("tick", [&] { program->TimerPhaseTimer(nullptr); });
    plain.TimerPhaseTimer(nullptr);
  };
  auto click = [&](Qt::MouseButton qt, TMouseButton button, QPoint p) {
    ClickAt(qt, p);
    plain.MouseMove(0, p.x(), p.y());
    plain.MouseDown(button, 0, p.x(), p.y());
    plain.MouseUp(button, 0, p.x(), p.y());
  };
  click(Qt::LeftButton, TMouseButton::mbLeft, QPoint(150, 300));
  click(Qt::RightButton, TMouseButton::mbRight, QPoint(600, 120));
  tick();
  window->Dispatch(nullptr, [&] { program->SetIntensityShown(true); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program->StepUnderlay(); }));
  EXPECT_GE(program->Steps, 8) << "the steps ran one band at a time";
  tick();
  click(Qt::LeftButton, TMouseButton::mbLeft, QPoint(200, 350));  // a new source: erases
  Press(Qt::LeftButton, QPoint(600, 120));                        // drags the target
  MoveMouse(QPoint(640, 200));
  Release(Qt::LeftButton, QPoint(640, 200));
  plain.MouseMove(0, 600, 120);
  plain.MouseDown(TMouseButton::mbLeft, 0, 600, 120);
  plain.MouseMove(0, 640, 200);
  plain.MouseUp(TMouseButton::mbLeft, 0, 640, 200);
  tick();
  QApplication::processEvents();

  const platform::TCanvas& canvas = form->Canvas;
  ASSERT_EQ(canvas.Width(), plain.Canvas.Width());
  EXPECT_TRUE(std::equal(canvas.Bits(), canvas.Bits() + canvas.Width() * canvas.Height(),
                         plain.Canvas.Bits()));
  const QImage shot = Area().grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shot.width() != canvas.Width()) GTEST_SKIP() << "zoomed: " << shot.width();
  std::int64_t wrong = 0, shaded = 0, drawn = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const std::uint32_t pixel = canvas.Pixel(x, y);
      const bool white = pixel == platform::clWhite;
      wrong += (shot.pixel(x, y) & 0xFFFFFF) != (white ? TShadedBrisel::Shade(x, y) : pixel);
      shaded += white;
      drawn += !white;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(shaded, canvas.Width() * canvas.Height() / 2);
  EXPECT_GT(drawn, 1000);
}

}  // namespace
}  // namespace qt_test
