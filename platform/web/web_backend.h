// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas/dirty_region.h"
#include "platform/display/zoom.h"
#include "platform/forms/application.h"
#include "platform/web/shown_image.h"

namespace platform::web {

// A CSS pixel is a 96th of an inch: the page lays out child controls as the
// desktop host does on a 96-dpi screen.
constexpr int PagePixelsPerInch = 96;

// Presents one form in a web page. The page (JavaScript) forwards the user's
// input and the clock's expiries to it, one event at a time; after each event
// it reads TakeUpdates() and shows what changed. Nothing here blocks: a
// message box is queued while its handler runs and shown by the page when
// the handler has returned. Until the page reports it closed, the form gets
// no mouse, menu or panel input, while its timers go on.
class TWebBackend : public TBackend, public TFormHost {
 public:
  struct TMessage {
    std::string Text;
    std::string Title;
  };

  ~TWebBackend() override;

  void Present(TForm& form) override;
  // Returns at once: the page's event handlers are the message loop. The
  // page's first show activates the form (Activate).
  int Run(TForm& mainForm) override;
  void ShowMessage(const std::string& text, const std::string& title) override;

  void CloseRequested(TForm& form) override;
  void FormDestroyed(TForm& form) override;
  void KeyCursorChanged(TForm& form) override;
  void AccessibleDescriptionChanged(TForm& form) override;
  void Announce(TForm& form, const std::string& text) override;
  // The tool panel: the page reads it again when it changed, and puts the
  // text a copy button gave on the clipboard (both taken).
  void PanelChanged(TForm&) override { panelChanged_ = true; }
  void CopyText(TForm&, const std::string& text) override { copied_ = text; }
  bool TakePanelChanged() { return std::exchange(panelChanged_, false); }
  std::string TakeCopied() { return std::exchange(copied_, {}); }
  bool HasCopied() const { return !copied_.empty(); }
  // Panel input is refused while a message box is open, like the mouse's.
  bool AcceptsPanelInput() const { return AcceptsInput(); }
  // The picture under the canvas changed there: shown with the next
  // changes; and its steps, run while the page is idle (StepUnderlay) until
  // the form says they are done (web_underlay.cpp).
  void UnderlayChanged(TForm&, const TRect& rect) override;
  bool UnderlayStepsWanted() const { return underlaySteps_; }
  // Runs steps for up to budgetMs milliseconds: true while more are to come.
  bool StepUnderlay(double budgetMs);

  TForm* Form() const { return form_; }
  // The index of the named menu item in DescribeForm's list, -1 if none.
  std::int32_t MenuIndexOf(std::string_view name) const;

  // Events from the page. Indices are those of DescribeForm().
  void Activate();
  void MouseDown(TMouseButton button, std::int32_t x, std::int32_t y);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp(TMouseButton button, std::int32_t x, std::int32_t y);
  void MenuClick(std::size_t menuIndex);
  void ControlClick(std::size_t controlIndex);
  void TimerFire(std::size_t timerIndex);
  void MessageClosed();
  // True when the form used the key (the page then keeps it from the browser).
  bool KeyDown(TKeyCode key, TShiftState shift);
  bool MessageOpen() const { return !messages_.empty(); }

  // The whole form as the page builds it: caption, drawing size, menu items
  // (pre-order, each with its parent's index or -1), child controls, timers.
  std::string DescribeForm() const;
  // What the page must show after an event: the dirty rectangle of the
  // canvas (taken), the cursor, each control's visibility, each timer's
  // interval and state, the message to show, whether the form closed.
  std::string TakeUpdates();
  // Whether the keyboard cursor, the description or an announcement changed
  // since the last TakeAccess: the page asks after each event and reads the
  // record only then.
  bool AccessChanged() const { return accessChanged_; }
  // The drawing's name, keys and description, the keyboard cursor, and the
  // announcements made since the last call (taken).
  std::string TakeAccess();

  // What the page must do after an event, without any text: the shown
  // image brought up to the canvas with the shown rectangles that changed in
  // it, and whether TakeUpdates has anything else that differs from what it
  // last reported (only then need the page read it).
  struct TChanges {
    bool OtherUpdates = false;
    const std::vector<TRect>* Shown = nullptr;
  };
  TChanges TakeChanges();
  // For a page whose worker scales and shows the picture (presenter.h):
  // the parts of the canvas drawn since the last call, in canvas pixels,
  // packed for the worker (canvas_packet.h, in CanvasPacket()). All of the
  // canvas the first time and after a new size. TakeChanges after this
  // (the worker failed) scales all of the picture again.
  struct TCanvasChanges {
    bool OtherUpdates = false;
    std::size_t RectCount = 0;
  };
  TCanvasChanges TakeCanvasChanges();
  // The packet of the last TakeCanvasChanges; empty when nothing changed.
  const std::vector<std::uint32_t>& CanvasPacket() const { return packet_; }
  // Beside it, the changed parts of the picture under the canvas in the same
  // form, for the worker to compose (presenter.h): all of it when it is
  // shown anew, a packet of size 0 x 0 when it is hidden; empty when nothing
  // changed. The canvas packets stay the canvas's own pixels.
  const std::vector<std::uint32_t>& UnderlayPacket() const { return underlayPacket_; }

  // The canvas at the zoom, as the page shows it (kept by TakeChanges).
  const TShownImage& Image() const { return image_; }
  // The page's <canvas> is all white now (TShownImage::ClearedToWhite).
  void ShownCleared() { image_.ClearedToWhite(); }

  // The zoom the page shows the canvas at, in quarter steps (platform/display/zoom.h);
  // 1x until the page sets it.
  void SetZoom(int quarters);
  int Zoom() const { return zoom_; }

 private:
  // Everything of TakeUpdates but the dirty rectangle.
  struct TPageState {
    std::int32_t Cursor = 0;
    std::vector<std::uint8_t> Visible;  // 1 where the control is shown
    std::vector<std::pair<std::int32_t, bool>> Timers;
    bool MessageWaiting = false;
    bool Closed = false;
    friend bool operator==(const TPageState&, const TPageState&) = default;
  };
  TPageState CurrentState() const;
  // The canvas's dirty rectangles, taken for TakeUpdates and kept for the image.
  std::vector<TRect> TakeDirtyRects();

  void CollectMenuItems(TMenuItem& item, std::int32_t parent);
  bool AcceptsInput() const { return form_ != nullptr && !MessageOpen(); }

  TForm* form_ = nullptr;
  struct TMenuEntry {
    TMenuItem* Item;
    std::int32_t Parent;
  };
  std::vector<TMenuEntry> menuItems_;
  std::deque<TMessage> messages_;
  bool messageReported_ = false;
  int zoom_ = MinZoomQuarters;
  bool closed_ = false;
  bool accessChanged_ = true;
  std::vector<std::string> announcements_;
  std::optional<TPageState> reported_;
  TDirtyRegion notShown_;  // dirty rectangles not yet in the image
  TShownImage image_;
  std::vector<TRect> noRects_;
  std::int32_t sentWidth_ = -1;  // the canvas size the worker was last sent, -1: no worker
  bool WorkerShows() const { return sentWidth_ >= 0; }
  std::int32_t sentHeight_ = -1;
  std::vector<std::uint32_t> packet_;
  // What the page shows: the canvas, or the canvas over the form's underlay
  // composed within rects (web_underlay.cpp).
  const TCanvas& ShownCanvas(const std::vector<TRect>& rects);
  // The underlay's shades while it is shown at the canvas's size, else null.
  const std::uint32_t* ShownShades() const;
  void PackUnderlayChanges();
  TCanvas composed_;
  bool underlaySteps_ = false;
  TDirtyRegion underlayNotSent_;
  bool underlaySent_ = false;  // the worker holds a shown underlay
  std::int32_t underlaySentWidth_ = -1, underlaySentHeight_ = -1;
  std::vector<std::uint32_t> underlayPacket_;
  bool panelChanged_ = true;  // the page has not read it yet
  std::string copied_;
};

}  // namespace platform::web
