/*
 * Turns a data description of a form into live components and event handlers. LoadLayout makes a
 * short-lived loader that sets the window's properties, builds the menu, memos, static texts and
 * timers, then binds the form's own events. Each component is created, filled from its entry and
 * stored through a member pointer where one is given; controls and timers are also registered with
 * the form. Handlers are named by strings and resolved against a table of entries, so a misspelt
 * name or a wrong signature surfaces as an exception during loading.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/forms.h"

namespace platform {

// A form's layout as data: the window, its components and the names of the
// handlers bound to their events. The form's constructor loads it once;
// nothing binds a handler afterwards.

template <typename F>
using TNotifyMethod = void (F::*)(TObject* Sender);
template <typename F>
using TMouseMethod = void (F::*)(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                 std::int32_t X, std::int32_t Y);
template <typename F>
using TMouseMoveMethod = void (F::*)(TObject* Sender, TShiftState Shift, std::int32_t X,
                                     std::int32_t Y);

// One handler of the form class, found by the name that the layout uses.
template <typename F>
struct THandlerEntry {
  std::string_view Name;
  // The alternative held records the handler's signature, which Bind checks against the event.
  // Clicks, timers and activation share the notify kind; mouse down and mouse up share the mouse
  // kind.
  std::variant<TNotifyMethod<F>, TMouseMethod<F>, TMouseMoveMethod<F>> Method;
};

struct TBounds {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// Menu items in menu bar order, each drop-down's items right after it.
template <typename F>
struct TMenuItemLayout {
  // Null leaves the item without a field in the form; it is still created and can still serve as a
  // parent by name.
  TMenuItem* F::*Field = nullptr;
  std::string_view Name{};
  std::string_view Caption{};
  std::string_view OnClick{};
  // Must name an item earlier in the list, as the loader searches only those already created.
  std::string_view Parent{};  // the item whose drop-down holds this one; none: the menu bar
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
  std::string_view OnClick{};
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
  std::string_view OnTimer{};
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
  std::string_view OnActivate{}, OnMouseDown{}, OnMouseMove{}, OnMouseUp{};
};

// Non-template parts of the loader (layout.cpp).
[[noreturn]] void ThrowUnboundHandler(std::string_view formName, std::string_view handlerName);
[[noreturn]] void ThrowUnknownComponent(std::string_view formName, std::string_view componentName);
void ApplyBounds(TControl& control, const TBounds& bounds);
void ApplyFormProperties(TForm& form, std::string_view name, std::string_view caption,
                         const TBounds& bounds, std::int32_t clientWidth,
                         std::int32_t clientHeight);

template <typename F>
class TLayoutLoader {
 public:
  // Keeps references and a span, not copies, so the layout and the handler table must outlive
  // Load. The bound events keep only the form's address and a method pointer.
  TLayoutLoader(F& form, const TFormLayout<F>& layout, std::span<const THandlerEntry<F>> handlers)
      : form_(form), layout_(layout), handlers_(handlers) {}

  // Call it once per form: a second call would create the components again beside the first set. A
  // throw partway leaves those made so far with the form.
  void Load() {
    ApplyFormProperties(form_, layout_.Name, layout_.Caption, layout_.Bounds, layout_.ClientWidth,
                        layout_.ClientHeight);
    form_.Color = layout_.Color;
    form_.Font = layout_.Font;
    form_.Icon = layout_.Icon;
    // Without a Menu member pointer no menu is built and MenuItems is ignored.
    if (layout_.Menu) LoadMenu();
    for (const auto& memo : layout_.Memos) LoadMemo(memo);
    for (const auto& text : layout_.StaticTexts) LoadStaticText(text);
    for (const auto& timer : layout_.Timers) LoadTimer(timer);
    form_.OnActivate = Bind<TNotifyMethod<F>, TNotifyEvent>(layout_.OnActivate);
    form_.OnMouseDown = Bind<TMouseMethod<F>, TMouseEvent>(layout_.OnMouseDown);
    form_.OnMouseMove = Bind<TMouseMoveMethod<F>, TMouseMoveEvent>(layout_.OnMouseMove);
    form_.OnMouseUp = Bind<TMouseMethod<F>, TMouseEvent>(layout_.OnMouseUp);
  }

 private:
  // An empty name binds nothing; an unknown name is a fault of the layout.
  template <typename Method, typename Event>
  Event Bind(std::string_view name) const {
    if (name.empty()) return {};
    for (const auto& entry : handlers_) {
      if (entry.Name != name) continue;
      // The signature must match as well as the name: if OnMouseMove names an entry that holds a
      // TMouseMethod, get_if gives null, the loop ends and the same throw follows as for an
      // unknown name.
      if (const Method* method = std::get_if<Method>(&entry.Method))
        return [form = &form_, m = *method](auto... args) { (form->*m)(args...); };
      // Only the first entry of a name counts; a later one of the right kind is not tried.
      break;
    }
    ThrowUnboundHandler(layout_.Name, name);
  }

  void LoadMenu() {
    TMainMenu& menu = form_.template CreateComponent<TMainMenu>("MainMenu");
    form_.*(layout_.Menu) = &menu;
    form_.Menu = &menu;
    // A flat list of the items made so far, at any depth, for parent lookups; menu.Items receives
    // only the top-level ones.
    std::vector<TMenuItem*> created;
    for (const auto& layout : layout_.MenuItems) {
      TMenuItem* item = nullptr;
      if (layout.Parent.empty()) {
        item = &form_.template CreateComponent<TMenuItem>(std::string(layout.Name));
        menu.Items.push_back(item);
      } else {
        TMenuItem& parent = FindMenuItem(created, layout.Parent);
        // The parent owns the new item through a unique_ptr, so the raw pointer stays valid when
        // Items grows.
        item = parent.Items.emplace_back(std::make_unique<TMenuItem>()).get();
        item->Name = std::string(layout.Name);
      }
      if (layout.Field) form_.*(layout.Field) = item;
      item->Caption = std::string(layout.Caption);
      item->OnClick = Bind<TNotifyMethod<F>, TNotifyEvent>(layout.OnClick);
      // Added last, so an item cannot be its own parent. With an entry File followed by Open whose
      // Parent is File, Open finds File in this list; in the reverse order the lookup throws.
      created.push_back(item);
    }
  }

  TMenuItem& FindMenuItem(const std::vector<TMenuItem*>& items, std::string_view name) const {
    // Among items of the same name the earliest wins.
    for (TMenuItem* item : items)
      if (item->Name == name) return *item;
    ThrowUnknownComponent(layout_.Name, name);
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
    memo.OnClick = Bind<TNotifyMethod<F>, TNotifyEvent>(layout.OnClick);
    // Registration comes last, so the form receives the memo with its bounds, visibility and
    // handler already set.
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
    timer.OnTimer = Bind<TNotifyMethod<F>, TNotifyEvent>(layout.OnTimer);
    // The interval and handler are in place before the form learns of the timer.
    form_.AddTimer(timer);
  }

  F& form_;
  const TFormLayout<F>& layout_;
  std::span<const THandlerEntry<F>> handlers_;
};

template <typename F>
void LoadLayout(F& form, const TFormLayout<F>& layout, std::span<const THandlerEntry<F>> handlers) {
  TLayoutLoader<F>(form, layout, handlers).Load();
}

}  // namespace platform
