// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/tcolor.h"
#include "platform/forms/form_keys.h"
#include "platform/forms/property.h"

namespace platform {

class TObject {
 public:
  virtual ~TObject() = default;
};

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
using TShiftState = std::uint32_t;  // held keys and buttons; the programs never look at it

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                       std::int32_t X, std::int32_t Y)>;
using TMouseMoveEvent =
    std::function<void(TObject* Sender, TShiftState Shift, std::int32_t X, std::int32_t Y)>;
// Key is set to 0 by a handler that used the key.
using TKeyEvent = std::function<void(TObject* Sender, TKeyCode& Key, TShiftState Shift)>;

enum TCursor : std::int16_t { crDefault = 0, crArrow = -2, crCross = -3 };

struct TFont {
  std::string Name;
  std::int32_t Height = 0;  // negative: character height in pixels
  bool AnsiCharset = false;
};

class TComponent : public TObject {
 public:
  std::string Name;
};

class TMenuItem : public TComponent {
 public:
  std::string Caption;
  TNotifyEvent OnClick;
  std::vector<std::unique_ptr<TMenuItem>> Items;  // a drop-down when not empty

  void Click() {
    if (OnClick) OnClick(this);
  }
};

class TMainMenu : public TComponent {
 public:
  std::vector<TMenuItem*> Items;  // menu bar order; owned by the form
};

class TTimer : public TComponent {
 public:
  TProperty<std::int32_t> Interval{1000};
  TProperty<bool> Enabled{true};
  TNotifyEvent OnTimer;

  // One expiry, as the host's clock delivers it.
  void Fire() {
    if (Enabled && OnTimer) OnTimer(this);
  }
};

class TControl : public TComponent {
 public:
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  TProperty<bool> Visible{true};
  TRect BoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
};

class TMemo : public TControl {
 public:
  TColor Color = clWhite;
  TFont Font;
  bool ReadOnly = false;
  std::int32_t TabOrder = 0;
  std::vector<std::string> Lines;  // UTF-8
  TNotifyEvent OnClick;

  void Click() {
    if (OnClick) OnClick(this);
  }
};

class TStaticText : public TControl {
 public:
  std::string Caption;  // UTF-8
  std::int32_t TabOrder = 0;
};

}  // namespace platform

namespace platform {

class TForm;

// What presents a form (a real window, or nothing in tests) hears of the
// changes that the programs make through the form model.
class TFormHost {
 public:
  virtual ~TFormHost() = default;
  virtual void CursorChanged(TForm&) {}
  virtual void ControlVisibilityChanged(TForm&, TControl&) {}
  virtual void TimerChanged(TTimer&) {}
  virtual void CloseRequested(TForm&) {}
  virtual void KeyCursorChanged(TForm&) {}
  virtual void AccessibleDescriptionChanged(TForm&) {}
  // A short message for assistive technology, spoken once, politely.
  virtual void Announce(TForm&, const std::string&) {}
  // The form's tool panel (panel.h) changed; and the part of the picture
  // under its canvas that changed, in canvas pixels.
  virtual void PanelChanged(TForm&) {}
  virtual void UnderlayChanged(TForm&, const TRect&) {}
  // Text the form puts on the clipboard (a copy button of its panel).
  virtual void CopyText(TForm&, const std::string&) {}
  // The form is being freed; its components still exist during this call.
  virtual void FormDestroyed(TForm&) {}
};

// The keyboard's stand-in for the mouse pointer: a canvas pixel that the
// host marks over the picture (never in it) while the keyboard works the
// drawing; Carrying while a target moves with it.
struct TKeyCursor {
  bool Shown = false;
  TPoint Position;
  bool Carrying = false;
  friend bool operator==(const TKeyCursor&, const TKeyCursor&) = default;
};

class TForm : public TComponent {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  TCanvas Canvas;  // the drawing area; its size is the client size
  std::string Caption;
  std::int32_t Left = 0, Top = 0;
  std::int32_t Width = 0, Height = 0;  // outer size: frame, title and menu bar included
  TColor Color = clWhite;
  TFont Font;
  std::int32_t Tag = 0;
  TProperty<TCursor> Cursor{crDefault};
  TMainMenu* Menu = nullptr;
  // The program's icon by its name in the desktop's icon theme; the host
  // finds the pictures under that name.
  std::string Icon;

  TNotifyEvent OnActivate;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TKeyEvent OnKeyDown;

  // What assistive technology tells of the drawing: its name, and a
  // description of what it shows; Announce passes a short message on.
  std::string AccessibleName;
  std::string AccessibleHelp;  // how the drawing is worked from the keyboard
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleDescription(std::string text);
  void Announce(const std::string& text);
  const TKeyCursor& KeyCursor() const { return keyCursor_; }
  void SetKeyCursor(const TKeyCursor& cursor);
  // Tell the host of a change of the tool panel or of the picture under the canvas.
  void PanelChanged();
  void UnderlayChanged(const TRect& rect);
  void CopyText(const std::string& text);

  std::int32_t ClientWidth() const { return Canvas.Width(); }
  std::int32_t ClientHeight() const { return Canvas.Height(); }
  void SetClientSize(std::int32_t width, std::int32_t height) { Canvas.Resize(width, height); }

  // Asks the host to close the window; closing is never refused.
  void Close();

  // Creates a component that the form owns and frees with itself.
  template <typename TComponentClass>
  TComponentClass& CreateComponent(std::string name) {
    auto component = std::make_unique<TComponentClass>();
    component->Name = std::move(name);
    TComponentClass& result = *component;
    components_.push_back(std::move(component));
    return result;
  }

  // Registration of the components that the layout created, in field order.
  void AddControl(TControl& control);
  void AddTimer(TTimer& timer);
  const std::vector<TControl*>& Controls() const { return controls_; }
  const std::vector<TTimer*>& Timers() const { return timers_; }

  // Called by the host. The framework fires OnActivate only when the form
  // first becomes the program's active window, never again afterwards.
  void Activated();
  bool HasBeenActivated() const { return activated_; }
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y);
  void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y);
  void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y);
  // True when the form used the key; keys it leaves go on to the host.
  bool KeyDown(TKeyCode key, TShiftState shift);

  void SetHost(TFormHost* host) { host_ = host; }
  TFormHost* Host() const { return host_; }

  // Hands the canvas the rectangles of the visible controls; called on every
  // change of visibility, and by the host after it moved or resized a control.
  void UpdateExcludedRects();

 private:
  TFormHost* host_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TControl*> controls_;
  std::vector<TTimer*> timers_;
  bool activated_ = false;
  std::string accessibleDescription_;
  TKeyCursor keyCursor_;
};

}  // namespace platform
