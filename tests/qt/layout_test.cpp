// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The layout loader and the two window classes as their layouts build them,
// without any window system.

#include "platform/forms/layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "brisel/form_brisel.h"
#include "quarnet/frm_quarnet.h"

namespace qt_test {

// Pairs a form class with the values its layout must produce. The typed test reaches them through
// TypeParam, so a further program needs a struct with the same members and an entry in
// LayoutPrograms.
struct BriselNames {
  using Form = brisel::TFormBrisel;
  static constexpr const char* Caption = "Brisel";
  static constexpr std::int32_t Left = 224, Top = 196;
  static std::vector<std::string> MenuBar() {
    return {"MenNeu", "MenHalt", "MenWeiter", "MenInfo"};
  }
};
struct QuarnetNames {
  using Form = quarnet::TFrmQuarnet;
  static constexpr const char* Caption = "Quarnet";
  static constexpr std::int32_t Left = 269, Top = 205;
  static std::vector<std::string> MenuBar() { return {"MenNeu", "MenInfo"}; }
};

namespace {

using platform::TRect;

template <typename TForm>
class WindowLayout : public testing::Test {};
using LayoutPrograms = testing::Types<BriselNames, QuarnetNames>;
TYPED_TEST_SUITE(WindowLayout, LayoutPrograms);

TYPED_TEST(WindowLayout, CreatesComponentsAndBindsEveryEvent) {
  typename TypeParam::Form form;
  EXPECT_EQ(form.Caption, TypeParam::Caption);
  // TRect serves here just as a holder for four numbers to compare at once: the last two are width
  // and height. The BoundsRect checks below use real edges instead, so the panel's right edge is
  // 177 + 622 = 799.
  EXPECT_EQ((TRect{form.Left, form.Top, form.Width, form.Height}),
            (TRect{TypeParam::Left, TypeParam::Top, 827, 595}));
  EXPECT_EQ(form.Color, platform::clWhite);
  EXPECT_FALSE(form.Icon.empty());
  EXPECT_GT(form.ClientWidth(), 0);
  EXPECT_TRUE(form.OnActivate && form.OnMouseDown && form.OnMouseMove && form.OnMouseUp);

  ASSERT_EQ(form.Menu, form.MainMenu);
  std::vector<std::string> names;
  for (const platform::TMenuItem* item : form.MainMenu->Items) {
    names.push_back(item->Name);
    EXPECT_TRUE(item->OnClick) << item->Name;
  }
  // Compared as a sequence, so the order of the items on the bar counts as well as their names.
  EXPECT_EQ(names, TypeParam::MenuBar());

  const platform::TMemo& panel = *form.UMenInfoMemo;
  EXPECT_EQ(panel.BoundsRect(), (TRect{177, 0, 177 + 622, 346}));
  EXPECT_EQ(panel.Color, platform::clYellow);
  EXPECT_EQ(panel.Font.Name, "Comic Sans MS");
  EXPECT_EQ(panel.Font.Height, -15);
  EXPECT_TRUE(panel.ReadOnly);
  EXPECT_FALSE(panel.Visible);
  EXPECT_EQ(panel.Lines.size(), 12u);
  EXPECT_TRUE(panel.OnClick);
  EXPECT_EQ(form.TextLambda->BoundsRect(), (TRect{98, 59, 178, 79}));
  EXPECT_EQ(form.TextLambda->Caption, "Wellenlänge");
  EXPECT_FALSE(form.TextLambda->Visible);
  // The order matters here too: the info panel comes first, then the label.
  EXPECT_EQ(form.Controls(),
            (std::vector<platform::TControl*>{form.UMenInfoMemo, form.TextLambda}));
  EXPECT_TRUE(form.Canvas.ExcludedRects().empty());  // nothing shown covers the area

  ASSERT_EQ(form.Timers(), std::vector<platform::TTimer*>{form.TimerPhase});
  EXPECT_EQ(form.TimerPhase->Interval, 100);
  EXPECT_TRUE(form.TimerPhase->Enabled);
  EXPECT_TRUE(form.TimerPhase->OnTimer);
}

TEST(WindowLayout, BriselDropDownHoldsAufhoeren) {
  brisel::TFormBrisel form;
  ASSERT_EQ(form.MenHalt->Items.size(), 1u);
  // The drop-down's list holds its entries through smart pointers, while the form's field is a
  // plain pointer to the same object. The field must therefore not be used to delete the item.
  EXPECT_EQ(form.MenHalt->Items[0].get(), form.UMenEnde);
  EXPECT_EQ(form.UMenEnde->Caption, "Aufhoeren");
  EXPECT_TRUE(form.UMenEnde->OnClick);
}

// The loader binds member pointers of the form class, handlers of a base
// class among them, on the menu bar and in drop-downs; a null one binds
// nothing. A handler the form lacks does not compile.
struct TTinyBase : platform::TForm {
  // Counts calls from two places, the bar item's click and the form's OnActivate, because the
  // layout below binds both to the same handler.
  int baseClicks = 0;
  void BaseClick(platform::TObject*) { ++baseClicks; }
};
struct TTinyForm : TTinyBase {
  platform::TMainMenu* MainMenu = nullptr;
  platform::TMenuItem* Bar = nullptr;
  platform::TMenuItem* Sub = nullptr;
  int subClicks = 0;
  // Kept to show that the handler receives the clicked item itself as its sender.
  platform::TObject* lastSender = nullptr;
  void SubClick(platform::TObject* Sender) { ++subClicks, lastSender = Sender; }
};

TEST(WindowLayout, LoaderBindsMemberHandlersOnBarAndDropDown) {
  // A pointer to a member of TTinyBase converts implicitly to one of TTinyForm, which lets base
  // class handlers stand in the same table. The Field entries are member pointers too: through
  // them the loader stores the created items in the form.
  const platform::TFormLayout<TTinyForm> layout{
      .Name = "Tiny",
      .Menu = &TTinyForm::MainMenu,
      .MenuItems = {{.Field = &TTinyForm::Bar,
                     .Name = "Bar",
                     .Caption = "Leiste",
                     .OnClick = &TTinyBase::BaseClick,
                     .Items = {{.Field = &TTinyForm::Sub,
                                .Name = "Sub",
                                .Caption = "Eintrag",
                                .OnClick = &TTinyForm::SubClick}}}},
      .OnActivate = &TTinyBase::BaseClick};
  TTinyForm form;
  // Main menu, Bar and Sub are null until this call fills them, so it has to come before every use
  // of them.
  platform::LoadLayout(form, layout);
  ASSERT_EQ(form.MainMenu->Items, std::vector<platform::TMenuItem*>{form.Bar});
  ASSERT_EQ(form.Bar->Items.size(), 1u);
  EXPECT_EQ(form.Bar->Items[0].get(), form.Sub);
  EXPECT_EQ(form.Sub->Caption, "Eintrag");
  form.Bar->Click();
  form.Sub->Click();
  // Called directly, as no window system activates the form. Together with the click on Bar this
  // makes two base clicks, while Sub's own handler has run once.
  form.OnActivate(&form);
  EXPECT_EQ(form.baseClicks, 2);
  EXPECT_EQ(form.subClicks, 1);
  EXPECT_EQ(form.lastSender, form.Sub);
  EXPECT_FALSE(form.OnMouseDown) << "no handler in the layout: nothing bound";
}

}  // namespace
}  // namespace qt_test
