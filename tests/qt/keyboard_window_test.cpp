// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both programs' real windows worked by keyboard alone: keys on the focused
// drawing, the cursor drawn over the picture and never into the canvas, the
// panel closed by key, and what assistive technology is told.

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "platform/qt/drawing_accessibility.h"
#include "tests/qt/program_window.h"

namespace qt_test {
namespace {

using platform::TPoint;

constexpr QRgb CursorBlue = qRgb(0, 60, 160);
constexpr platform::TColor Green = platform::clGreen;

template <typename TProgram>
class KeyboardWindow : public ProgramWindow<TProgram> {
 protected:
  void SetUp() override {
    ProgramWindow<TProgram>::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(this->window));
    this->Area().clearFocus();
    this->Area().setFocus(Qt::TabFocusReason);
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key, held);
  }
  TPoint Cursor() const { return this->form->KeyCursor().Position; }
  QString Accessible(QAccessible::Text text) const {
    return QAccessible::queryAccessibleInterface(&this->Area())->text(text);
  }
  // A tick has drawn the target's cross: its arms in green (later
  // slots' erases in white may cross some of them).
  bool CrossDrawnAt(TPoint p) {
    this->WaitForPhase(this->scene->PhaseCount + 1);
    int green = 0;
    for (int d = -3; d <= 2; ++d)
      green += (this->form->Canvas.Pixel(p.X + d, p.Y) == Green) +
               (this->form->Canvas.Pixel(p.X, p.Y + d) == Green);
    return green >= 4;
  }
};

using KeyboardPrograms = testing::Types<Brisel, Quarnet>;
TYPED_TEST_SUITE(KeyboardWindow, KeyboardPrograms);

TYPED_TEST(KeyboardWindow, SetsCarriesDeletesAndPausesByKeyAlone) {
  const TPoint middle{this->form->ClientWidth() / 2, this->form->ClientHeight() / 2};
  this->Key(Qt::Key_Left, Qt::ShiftModifier, 20);
  this->Key(Qt::Key_Down, Qt::ShiftModifier, 8);
  this->Key(Qt::Key_Space);  // Quarnet: its mirror target lands in slot 1
  const TPoint source{middle.X - 200, middle.Y + 80};
  EXPECT_EQ(this->scene->ZeigerTable[0].Position, source);
  const int before = this->TargetCount();
  const TPoint targets[] = {
      {source.X + 60, source.Y}, {source.X + 60, source.Y + 50}, {source.X + 70, source.Y + 50}};
  this->Key(Qt::Key_Right, Qt::ShiftModifier, 6);
  this->Key(Qt::Key_F10, Qt::ShiftModifier);
  this->Key(Qt::Key_Down, Qt::ShiftModifier, 5);
  this->Key(Qt::Key_Menu);
  this->Key(Qt::Key_Right, Qt::ShiftModifier);
  this->Key(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(this->TargetCount(), before + 3);
  for (const TPoint& p : targets) EXPECT_TRUE(this->CrossDrawnAt(p)) << p.X << "," << p.Y;

  // Carry the first of them ten pixels up and put it down.
  const QString slot = QString::number(before + 1);
  this->Key(static_cast<Qt::Key>(Qt::Key_0 + before + 1));
  EXPECT_EQ(this->Cursor(), targets[0]);
  this->Key(Qt::Key_Space);
  EXPECT_TRUE(this->form->KeyCursor().Carrying);
  this->Key(Qt::Key_Up, Qt::ShiftModifier);
  this->Key(Qt::Key_Return);
  EXPECT_FALSE(this->form->KeyCursor().Carrying);
  const TPoint carried{targets[0].X, targets[0].Y - 10};
  EXPECT_EQ(this->scene->ZeigerTable[before + 1].Position, carried);
  EXPECT_EQ(LastAnnouncement(this->Area()), "Zielpunkt " + slot + " abgesetzt");
  EXPECT_TRUE(this->CrossDrawnAt(carried));

  // The cursor is painted over the picture, in a colour the canvas never has.
  const QImage shown = this->Area().grab().toImage();
  const QRect ring =
      this->Area().ToLogical({carried.X - 4, carried.Y - 4, carried.X + 5, carried.Y + 5});
  EXPECT_EQ(shown.pixel(ring.left(), ring.center().y()), CursorBlue);
  for (const std::uint32_t pixel :
       this->Pixels({0, 0, this->form->ClientWidth(), this->form->ClientHeight()}))
    ASSERT_NE(pixel, CursorBlue & 0xFFFFFFu);

  this->Key(Qt::Key_F10, Qt::ShiftModifier);  // on the carried target: deleted
  EXPECT_EQ(this->TargetCount(), before + 2);
  EXPECT_EQ(LastAnnouncement(this->Area()), "Zielpunkt " + slot + " gelöscht");

  this->Key(Qt::Key_P);
  EXPECT_FALSE(this->Clock().isActive());
  EXPECT_EQ(LastAnnouncement(this->Area()), "angehalten");
  this->Key(Qt::Key_Pause);
  EXPECT_TRUE(this->Clock().isActive());
  EXPECT_TRUE(this->IsCleared());

  EXPECT_EQ(this->Accessible(QAccessible::Name),
            "Zeichenfläche mit Gitter, Quelle und Zielpunkten");
  const QString description = this->Accessible(QAccessible::Description);
  EXPECT_TRUE(description.startsWith("Quelle bei x " + QString::number(source.X)))
      << description.toStdString();
  EXPECT_TRUE(description.contains(QString::number(before + 2) + " Zielpunkte."))
      << description.toStdString();
  EXPECT_EQ(description.count("Prozent der größten Länge"), before + 2);
  EXPECT_TRUE(this->Accessible(QAccessible::Help).contains("Umschalt+F10"));
}

TYPED_TEST(KeyboardWindow, InfoPanelTakesTheKeyboardAndClosesByKey) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
    this->ClickMenu("Info");
    ASSERT_TRUE(QTest::qWaitFor([&] { return this->PanelWidget().hasFocus(); }, 1000));
    this->Key(key);
    EXPECT_FALSE(this->panel->Visible) << key;
    EXPECT_TRUE(this->IsCleared());
    EXPECT_TRUE(this->Area().hasFocus());
  }
}

TYPED_TEST(KeyboardWindow, CtrlKeysAndTabPassTheDrawing) {
  EXPECT_TRUE(this->Area().KeyCursorShown()) << "Tab shows the cursor before any key";
  this->ClickAt(Qt::LeftButton, QPoint(300, 420));
  EXPECT_FALSE(this->Area().KeyCursorShown()) << "the mouse took over";
  QTest::keyClick(&this->Area(), Qt::Key_Tab);  // the only place to go: the drawing again
  EXPECT_TRUE(this->Area().KeyCursorShown());
  this->Key(Qt::Key_Right);
  EXPECT_TRUE(this->Area().KeyCursorShown());
  const TPoint at = this->Cursor();
  this->Key(Qt::Key_C, Qt::ControlModifier);
  this->Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(this->Cursor(), at);
  this->ClickMenu("Info");
  this->Area().setFocus(Qt::OtherFocusReason);
  QTest::keyClick(&this->Area(), Qt::Key_Tab);
  EXPECT_FALSE(this->Area().hasFocus()) << "Tab leaves the drawing";
}

// A scene's source at the end of the 32-bit range: Q puts the cursor there,
// where its ring is nowhere on the widget; one arrow brings it to the
// drawing's right edge, where the ring is painted.
TYPED_TEST(KeyboardWindow, CursorOnAFarOffSourceComesBackWithOneArrow) {
  const std::string text = std::string(TypeParam::Title) + ":v1:Q2147483647,300";
  ASSERT_TRUE(this->program->ApplySceneText(text).Applied);
  this->Key(Qt::Key_Q);
  ASSERT_EQ(this->Cursor(), (TPoint{2147483647, 300}));
  const QImage far = this->Area().grab().toImage();
  for (int y = 0; y < far.height(); ++y)
    for (int x = 0; x < far.width(); ++x)
      ASSERT_NE(far.pixel(x, y), CursorBlue) << "a ring at " << x << "," << y;
  this->Key(Qt::Key_Right, Qt::ShiftModifier);
  const TPoint edge{this->form->ClientWidth() - 1, 300};
  ASSERT_EQ(this->Cursor(), edge);
  const QRect ring = this->Area().ToLogical({edge.X - 4, edge.Y - 4, edge.X + 5, edge.Y + 5});
  EXPECT_EQ(this->Area().grab().toImage().pixel(ring.left(), ring.center().y()), CursorBlue);
}

using BriselByKeys = KeyboardWindow<Brisel>;

// Ten targets in a row, the eleventh refused with the box, Return closes it.
TEST_F(BriselByKeys, EleventhTargetBoxClosesWithReturn) {
  for (int i = 0; i < 10; ++i) {
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_F10, Qt::ShiftModifier);
  }
  ASSERT_EQ(TargetCount(), 10);
  QString text;
  QObject guard;
  QTimer::singleShot(100, &guard, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  QTimer::singleShot(3000, &guard, [] {  // never hang: close whatever is open
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_F10, Qt::ShiftModifier);  // returns when the box is closed
  EXPECT_EQ(text, "nicht mehr als 10 Zielpunkte!");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(TargetCount(), 10);
}

}  // namespace
}  // namespace qt_test
