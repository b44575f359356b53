// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The scene on the desktop: Ctrl+C and Ctrl+V with the clipboard, the start
// argument, and the box and the two lines on standard error for bad input.

#include "platform/qt/scene_transfer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "tests/qt/program_window.h"

namespace qt_test {
namespace {

using BriselScene = ProgramWindow<Brisel>;
using QuarnetScene = ProgramWindow<Quarnet>;

void PressKeys(WindowDriver& driver, Qt::Key key) {
  QTest::keyClick(driver.window, key, Qt::ControlModifier);
  // Lets whatever the key press has queued run before the caller looks at the scene or the
  // clipboard.
  QCoreApplication::processEvents();
}

// Runs the action, which opens a message box; returns the box's text after
// closing it with OK.
QString TextOfBoxOpenedBy(const std::function<void()>& action) {
  // Stays as the result when the timer finds no visible box, so a missing box shows up as a wrong
  // text in the caller's comparison.
  QString text = "(no box)";
  QObject guard;
  // Set up before the action, because a modal box keeps the action from returning until it is
  // closed; the timer then fires inside the box's own event loop. If the action returns earlier,
  // guard dies with this function and the callback, which writes to the local text, no longer
  // runs.
  QTimer::singleShot(50, &guard, [&text] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      // Read before the click, since the box may be gone once OK has closed it.
      text = box->text();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }
  });
  action();
  return text;
}

TEST_F(BriselScene, CtrlCCopiesTheSceneAndCtrlVAppliesATextOrAddress) {
  platform::qt::InstallSceneTransfer(*window, "brisel", {});
  ClickAt(Qt::LeftButton, QPoint(250, 260));
  ClickAt(Qt::RightButton, QPoint(400, 300));
  // Text left on the clipboard from before cannot pass for the copied scene.
  QGuiApplication::clipboard()->clear();
  PressKeys(*this, Qt::Key_C);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "brisel:v1:Q250,260:Z400,300");
  EXPECT_EQ(TargetCount(), 1) << "copying changes nothing";

  // Only the part after the # is the scene. It replaces the old one entirely: the target at
  // 400,300 is gone afterwards.
  QGuiApplication::clipboard()->setText("http://127.0.0.1/brisel.html#brisel:v1:Q300,300:Z450,350");
  PressKeys(*this, Qt::Key_V);
  EXPECT_EQ(program->SceneText(), "brisel:v1:Q300,300:Z450,350");
  EXPECT_EQ(scene->PhaseCount, 0);
  EXPECT_TRUE(IsCleared()) << "the old drawing is wiped as by Neu starten";
}

TEST_F(QuarnetScene, BadClipboardTextIsToldAndLeavesTheScene) {
  platform::qt::InstallSceneTransfer(*window, "quarnet", {});
  ClickAt(Qt::LeftButton, QPoint(250, 300));
  const std::string before = program->SceneText();
  const core::TZeigerTable table = scene->ZeigerTable;

  QGuiApplication::clipboard()->setText("brisel:v1:Q1,2");
  // Capturing has to start before the paste, as the lines are written while the box is being
  // opened.
  testing::internal::CaptureStderr();
  const QString text = TextOfBoxOpenedBy([this] { PressKeys(*this, Qt::Key_V); });
  const std::string standardError = testing::internal::GetCapturedStderr();
  EXPECT_EQ(text, "Das ist eine Szene für Brisel, nicht für Quarnet.");
  // Searched for rather than compared whole, so that other output on standard error does not fail
  // the test.
  EXPECT_NE(standardError.find("quarnet: Das ist eine Szene für Brisel, nicht für Quarnet.\n"
                               "quarnet: this is a scene for Brisel, not for Quarnet\n"),
            std::string::npos)
      << standardError;
  EXPECT_EQ(program->SceneText(), before);
  // Goes through every slot, the source's and the unused ones too, so a half-applied scene would
  // be noticed.
  for (int i = 0; i < core::SlotCount; ++i) {
    EXPECT_EQ(scene->ZeigerTable[i].Position, table[i].Position) << i;
  }
}

TEST_F(QuarnetScene, StartArgumentIsAppliedAndMoreThanOneIsRefused) {
  platform::qt::InstallSceneTransfer(*window, "quarnet", {"quarnet:v1:Q250,300:Z380,220"});
  EXPECT_EQ(program->SceneText(), "quarnet:v1:Q250,300:Z380,220");

  testing::internal::CaptureStderr();
  const QString text = TextOfBoxOpenedBy([this] {
    // Each argument alone would be a valid scene; it is their number that is refused, and neither
    // is applied.
    platform::qt::InstallSceneTransfer(*window, "quarnet", {"quarnet:v1", "quarnet:v1"});
  });
  // The text is not needed, but the capture must be ended: GoogleTest allows only one capture of
  // standard error at a time.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(text, "Zu viele Argumente: quarnet nimmt eine Szene.");
  EXPECT_EQ(program->SceneText(), "quarnet:v1:Q250,300:Z380,220");
}

}  // namespace
}  // namespace qt_test
