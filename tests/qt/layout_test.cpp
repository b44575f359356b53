// The layout loader and the two window classes as their layouts build them,
// without any window system.

#include "platform/layout.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "brisel/form_brisel.h"
#include "quarnet/frm_quarnet.h"

namespace qt_test {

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
using Programs = testing::Types<BriselNames, QuarnetNames>;
TYPED_TEST_SUITE(WindowLayout, Programs);

TYPED_TEST(WindowLayout, CreatesComponentsAndBindsEveryEvent) {
  typename TypeParam::Form form;
  EXPECT_EQ(form.Caption, TypeParam::Caption);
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
  EXPECT_EQ(form.MenHalt->Items[0].get(), form.UMenEnde);
  EXPECT_EQ(form.UMenEnde->Caption, "Aufhoeren");
  EXPECT_TRUE(form.UMenEnde->OnClick);
}

// A layout that names something the form does not have is a fault that
// shows when the window is created, not a silent missing binding.
struct TTinyForm : platform::TForm {
  platform::TMainMenu* MainMenu = nullptr;
  platform::TMenuItem* Item = nullptr;
  int clicks = 0;
  void ItemClick(platform::TObject*) { ++clicks; }
};

using TinyLayout = platform::TFormLayout<TTinyForm>;

TinyLayout Tiny(std::string_view onClick, std::string_view parent, std::string_view onMouseDown) {
  return {.Name = "Tiny",
          .Menu = &TTinyForm::MainMenu,
          .MenuItems = {{.Field = &TTinyForm::Item,
                         .Name = "Item",
                         .Caption = "x",
                         .OnClick = onClick,
                         .Parent = parent}},
          .OnMouseDown = onMouseDown};
}

TEST(WindowLayout, LoaderBindsByNameAndRejectsWhatTheFormLacks) {
  const std::array<platform::THandlerEntry<TTinyForm>, 1> handlers{
      {{"ItemClick", &TTinyForm::ItemClick}}};
  TTinyForm form;
  platform::LoadLayout<TTinyForm>(form, Tiny("ItemClick", "", ""), handlers);
  form.Item->Click();
  EXPECT_EQ(form.clicks, 1);

  struct Fault {
    const char* what;
    TinyLayout layout;
  };
  for (const Fault& fault : {Fault{"unknown handler", Tiny("Missing", "", "")},
                             Fault{"handler of another kind", Tiny("", "", "ItemClick")},
                             Fault{"unknown drop-down", Tiny("", "Nowhere", "")}}) {
    TTinyForm other;
    EXPECT_THROW(platform::LoadLayout<TTinyForm>(other, fault.layout, handlers), std::logic_error)
        << fault.what;
  }
}

}  // namespace
}  // namespace qt_test
