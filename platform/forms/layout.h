// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms.h"

namespace platform {

// A form's layout as data: the window, its components and the handlers bound
// to their events, as member pointers of the form class F (a handler of a
// base class of F binds as well). The form's constructor loads it once;
// nothing binds a handler afterwards. A null handler binds nothing.

template <typename F>
using TNotifyMethod = void (F::*)(TObject* Sender);
template <typename F>
using TMouseMethod = void (F::*)(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                 std::int32_t X, std::int32_t Y);
template <typename F>
using TMouseMoveMethod = void (F::*)(TObject* Sender, TShiftState Shift, std::int32_t X,
                                     std::int32_t Y);
template <typename F>
using TKeyMethod = void (F::*)(TObject* Sender, TKeyCode& Key, TShiftState Shift);

struct TBounds {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// An item of a drop-down.
template <typename F>
struct TDropDownItemLayout {
  TMenuItem* F::*Field = nullptr;
  std::string_view Name{};
  std::string_view Caption{};
  TNotifyMethod<F> OnClick = nullptr;
};

// An item of the menu bar; one with Items opens a drop-down that holds them.
template <typename F>
struct TMenuItemLayout {
  TMenuItem* F::*Field = nullptr;
  std::string_view Name{};
  std::string_view Caption{};
  TNotifyMethod<F> OnClick = nullptr;
  std::vector<TDropDownItemLayout<F>> Items{};
};

template <typename F>
struct TMemoLayout {
  TMemo* F::*Field = nullptr;
  std::string_view Name{};
  TBounds Bounds{};
  TColor Color = clWhite;
  TFont Font{};
  bool ReadOnly = false;
  bool Visible = true;
  std::int32_t TabOrder = 0;
  std::vector<std::string_view> Lines{};
  TNotifyMethod<F> OnClick = nullptr;
};

template <typename F>
struct TStaticTextLayout {
  TStaticText* F::*Field = nullptr;
  std::string_view Name{};
  TBounds Bounds{};
  std::string_view Caption{};
  std::int32_t TabOrder = 0;
  bool Visible = true;
};

// Enabled is not part of the layout: a timer runs from its creation.
template <typename F>
struct TTimerLayout {
  TTimer* F::*Field = nullptr;
  std::string_view Name{};
  std::int32_t Interval = 1000;
  TNotifyMethod<F> OnTimer = nullptr;
};

template <typename F>
struct TFormLayout {
  std::string_view Name{};
  std::string_view Caption{};
  TBounds Bounds{};  // outer: frame, title and menu bar included
  // The drawing area's size in the design; a host replaces it by the size it
  // really gets.
  std::int32_t ClientWidth = 0, ClientHeight = 0;
  TColor Color = clWhite;
  TFont Font{};
  std::string_view Icon{};
  TMainMenu* F::*Menu = nullptr;
  std::vector<TMenuItemLayout<F>> MenuItems{};  // menu bar order
  std::vector<TMemoLayout<F>> Memos{};
  std::vector<TStaticTextLayout<F>> StaticTexts{};
  std::vector<TTimerLayout<F>> Timers{};
  TNotifyMethod<F> OnActivate = nullptr;
  TMouseMethod<F> OnMouseDown = nullptr;
  TMouseMoveMethod<F> OnMouseMove = nullptr;
  TMouseMethod<F> OnMouseUp = nullptr;
  TKeyMethod<F> OnKeyDown = nullptr;
};

// Non-template parts of the loader (layout.cpp).
void ApplyBounds(TControl& control, const TBounds& bounds);
void ApplyFormProperties(TForm& form, std::string_view name, std::string_view caption,
                         const TBounds& bounds, std::int32_t clientWidth,
                         std::int32_t clientHeight);

template <typename F>
class TLayoutLoader {
 public:
  TLayoutLoader(F& form, const TFormLayout<F>& layout) : form_(form), layout_(layout) {}

  void Load() {
    ApplyFormProperties(form_, layout_.Name, layout_.Caption, layout_.Bounds, layout_.ClientWidth,
                        layout_.ClientHeight);
    form_.Color = layout_.Color;
    form_.Font = layout_.Font;
    form_.Icon = layout_.Icon;
    if (layout_.Menu) LoadMenu();
    for (const auto& memo : layout_.Memos) LoadMemo(memo);
    for (const auto& text : layout_.StaticTexts) LoadStaticText(text);
    for (const auto& timer : layout_.Timers) LoadTimer(timer);
    form_.OnActivate = Bind(layout_.OnActivate);
    form_.OnMouseDown = Bind(layout_.OnMouseDown);
    form_.OnMouseMove = Bind(layout_.OnMouseMove);
    form_.OnMouseUp = Bind(layout_.OnMouseUp);
    form_.OnKeyDown = Bind(layout_.OnKeyDown);
  }

 private:
  // The event calls the method on this form; a null method binds nothing.
  template <typename... Args>
  std::function<void(Args...)> Bind(void (F::*method)(Args...)) const {
    if (method == nullptr) return {};
    return [form = &form_, method](Args... args) { (form->*method)(args...); };
  }

  void LoadMenu() {
    TMainMenu& menu = form_.template CreateComponent<TMainMenu>("MainMenu");
    form_.*(layout_.Menu) = &menu;
    form_.Menu = &menu;
    for (const auto& layout : layout_.MenuItems) {
      TMenuItem& item = form_.template CreateComponent<TMenuItem>(std::string(layout.Name));
      menu.Items.push_back(&item);
      LoadMenuItem(item, layout);
    }
  }

  template <typename TItemLayout>
  void LoadMenuItem(TMenuItem& item, const TItemLayout& layout) {
    if (layout.Field) form_.*(layout.Field) = &item;
    item.Caption = std::string(layout.Caption);
    item.OnClick = Bind(layout.OnClick);
    if constexpr (requires { layout.Items; }) {
      for (const auto& subLayout : layout.Items) {
        TMenuItem& sub = *item.Items.emplace_back(std::make_unique<TMenuItem>());
        sub.Name = std::string(subLayout.Name);
        LoadMenuItem(sub, subLayout);
      }
    }
  }

  void LoadMemo(const TMemoLayout<F>& layout) {
    TMemo& memo = form_.template CreateComponent<TMemo>(std::string(layout.Name));
    if (layout.Field) form_.*(layout.Field) = &memo;
    ApplyBounds(memo, layout.Bounds);
    memo.Color = layout.Color;
    memo.Font = layout.Font;
    memo.ReadOnly = layout.ReadOnly;
    memo.TabOrder = layout.TabOrder;
    memo.Lines.assign(layout.Lines.begin(), layout.Lines.end());
    memo.Visible = layout.Visible;
    memo.OnClick = Bind(layout.OnClick);
    form_.AddControl(memo);
  }

  void LoadStaticText(const TStaticTextLayout<F>& layout) {
    TStaticText& text = form_.template CreateComponent<TStaticText>(std::string(layout.Name));
    if (layout.Field) form_.*(layout.Field) = &text;
    ApplyBounds(text, layout.Bounds);
    text.Caption = std::string(layout.Caption);
    text.TabOrder = layout.TabOrder;
    text.Visible = layout.Visible;
    form_.AddControl(text);
  }

  void LoadTimer(const TTimerLayout<F>& layout) {
    TTimer& timer = form_.template CreateComponent<TTimer>(std::string(layout.Name));
    if (layout.Field) form_.*(layout.Field) = &timer;
    timer.Interval = layout.Interval;
    timer.OnTimer = Bind(layout.OnTimer);
    form_.AddTimer(timer);
  }

  F& form_;
  const TFormLayout<F>& layout_;
};

template <typename F>
void LoadLayout(F& form, const TFormLayout<F>& layout) {
  TLayoutLoader<F>(form, layout).Load();
}

}  // namespace platform
