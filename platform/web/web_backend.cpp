// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/web_backend.h"

#include <algorithm>

#include "platform/display/design_density.h"
#include "platform/display/pointer_marks.h"
#include "platform/display/zoom.h"
#include "platform/web/canvas_packet.h"
#include "platform/web/json_writer.h"

namespace platform::web {

namespace {

// The programs never look at the held keys and buttons.
constexpr TShiftState NoShift = 0;

// Scales in place, so it must run once per control: a second run would scale the scaled values
// again. Present's early return keeps to that.
void ScaleControl(TControl& control) {
  using platform::ScaleForDensity;
  control.Left = ScaleForDensity(control.Left, PagePixelsPerInch);
  control.Top = ScaleForDensity(control.Top, PagePixelsPerInch);
  control.Width = ScaleForDensity(control.Width, PagePixelsPerInch);
  control.Height = ScaleForDensity(control.Height, PagePixelsPerInch);
  if (auto* memo = dynamic_cast<TMemo*>(&control))
    memo->Font.Height = ScaleForDensity(memo->Font.Height, PagePixelsPerInch);
}

// The height comes separately because a memo's font is already scaled in place, while the form's
// font is not.
void WriteFont(TJsonWriter& json, const TFont& font, std::int32_t height) {
  json.BeginObject().Key("name").String(font.Name).Key("height").Int(height).EndObject();
}

// Memos and static texts get a kind and their own fields; another control is written with name,
// bounds and visibility only.
void WriteControl(TJsonWriter& json, const TControl& control, const TFont& formFont) {
  json.BeginObject().Key("name").String(control.Name);
  json.Key("bounds").BeginArray();
  json.Int(control.Left).Int(control.Top).Int(control.Width).Int(control.Height).EndArray();
  json.Key("visible").Bool(control.Visible);
  if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
    json.Key("kind").String("memo").Key("color").Int(memo->Color);
    json.Key("font");
    WriteFont(json, memo->Font, memo->Font.Height);
    json.Key("lines").BeginArray();
    for (const std::string& line : memo->Lines) json.String(line);
    json.EndArray();
  } else if (const auto* text = dynamic_cast<const TStaticText*>(&control)) {
    json.Key("kind").String("text").Key("caption").String(text->Caption);
    json.Key("font");
    // Present leaves the form's font unscaled, so its height is scaled here, each time it is
    // written.
    WriteFont(json, formFont, platform::ScaleForDensity(formFont.Height, PagePixelsPerInch));
  }
  json.EndObject();
}

}  // namespace

// A form that outlives the backend must not keep a host pointer to it. If the form went first,
// FormDestroyed has already set form_ to null.
TWebBackend::~TWebBackend() {
  if (form_) form_->SetHost(nullptr);
}

// The controls are scaled before UpdateExcludedRects runs, so whatever it reads of their bounds is
// in page pixels. The menu is flattened once, here; items added later get no index.
void TWebBackend::Present(TForm& form) {
  if (form_) return;  // a page shows one form
  form_ = &form;
  form.SetHost(this);
  for (TControl* control : form.Controls()) ScaleControl(*control);
  form.UpdateExcludedRects();
  if (form.Menu)
    for (TMenuItem* item : form.Menu->Items) CollectMenuItems(*item, -1);
}

// Lists an item before its sub-items, depth first, so a parent's index is below its children's.
// File with Open and Quit, then Help, gives indexes 0, 1, 2, 3 with parents -1, 0, 0, -1.
// DescribeForm writes this order and MenuClick takes its indexes.
void TWebBackend::CollectMenuItems(TMenuItem& item, std::int32_t parent) {
  const auto index = static_cast<std::int32_t>(menuItems_.size());
  menuItems_.push_back({&item, parent});
  for (const auto& sub : item.Items) CollectMenuItems(*sub, index);
}

// With duplicate names the first in menu order wins; -1 when there is none.
std::int32_t TWebBackend::MenuIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < menuItems_.size(); ++i)
    if (menuItems_[i].Item->Name == name) return static_cast<std::int32_t>(i);
  return -1;
}

// A loop here would hold the browser's thread, which has to be free to deliver the events that
// call the methods below.
int TWebBackend::Run(TForm&) {
  return 0;
}

// Returns before the user has seen the box: it waits in the queue until TakeUpdates reports it and
// MessageClosed removes it.
void TWebBackend::ShowMessage(const std::string& text, const std::string& title) {
  messages_.push_back({text, title});
}

void TWebBackend::CloseRequested(TForm&) {
  closed_ = true;
}

// The menu entries point into the form's items, so they go together with form_. Another form's end
// changes nothing.
void TWebBackend::FormDestroyed(TForm& form) {
  if (form_ != &form) return;
  form_ = nullptr;
  menuItems_.clear();
}

void TWebBackend::KeyCursorChanged(TForm&) {
  accessChanged_ = true;
}

void TWebBackend::AccessibleDescriptionChanged(TForm&) {
  accessChanged_ = true;
}

// Texts are queued, so two announcements between two calls of TakeAccess both arrive, in order.
// The description and key cursor are read afresh there and need only the flag.
void TWebBackend::Announce(TForm&, const std::string& text) {
  announcements_.push_back(text);
  accessChanged_ = true;
}

// AcceptsInput has to be false without a form, since form_ is used right after it, here and in the
// mouse methods.
bool TWebBackend::KeyDown(TKeyCode key, TShiftState shift) {
  return AcceptsInput() && form_->KeyDown(key, shift);
}

// Clears the flag and the announcements: a second call repeats the form's state with an empty
// "said". Without a form, only "said" is written.
std::string TWebBackend::TakeAccess() {
  accessChanged_ = false;
  TJsonWriter json;
  json.BeginObject();
  if (form_) {
    json.Key("name").String(form_->AccessibleName).Key("keys").String(form_->AccessibleHelp);
    json.Key("description").String(form_->AccessibleDescription());
    const TKeyCursor& cursor = form_->KeyCursor();
    json.Key("cursor").BeginObject().Key("shown").Bool(cursor.Shown);
    json.Key("x").Int(cursor.Position.X).Key("y").Int(cursor.Position.Y);
    json.Key("carrying").Bool(cursor.Carrying);
    // The ring's canvas pixels, and its frame in CSS pixels around them.
    const TRect ring = KeyCursorRing(cursor.Position);
    json.Key("ring").BeginArray().Int(ring.Left).Int(ring.Top).Int(ring.Right).Int(ring.Bottom);
    json.EndArray().Key("frame").Int(KeyCursorFrame).EndObject();
  }
  json.Key("said").BeginArray();
  for (const std::string& text : announcements_) json.String(text);
  announcements_.clear();
  json.EndArray().EndObject();
  return json.Text();
}

void TWebBackend::Activate() {
  if (form_) form_->Activated();
}

void TWebBackend::MouseDown(TMouseButton button, std::int32_t x, std::int32_t y) {
  if (AcceptsInput()) form_->MouseDown(button, NoShift, x, y);
}

void TWebBackend::MouseMove(std::int32_t x, std::int32_t y) {
  if (AcceptsInput()) form_->MouseMove(NoShift, x, y);
}

void TWebBackend::MouseUp(TMouseButton button, std::int32_t x, std::int32_t y) {
  if (AcceptsInput()) form_->MouseUp(button, NoShift, x, y);
}

void TWebBackend::MenuClick(std::size_t menuIndex) {
  if (AcceptsInput() && menuIndex < menuItems_.size()) menuItems_[menuIndex].Item->Click();
}

// The index counts all of the form's controls, as in DescribeForm, not just the memos; a click on
// a control of another kind is dropped.
void TWebBackend::ControlClick(std::size_t controlIndex) {
  if (!AcceptsInput() || controlIndex >= form_->Controls().size()) return;
  if (auto* memo = dynamic_cast<TMemo*>(form_->Controls()[controlIndex])) memo->Click();
}

// Asks only for a form, not for AcceptsInput as the input methods do. The index follows the order
// of "timers" in TakeUpdates.
void TWebBackend::TimerFire(std::size_t timerIndex) {
  if (form_ && timerIndex < form_->Timers().size()) form_->Timers()[timerIndex]->Fire();
}

// Clearing messageReported_ lets the next box out. With A and B queued, TakeUpdates reports A,
// this drops A, CurrentState then has a message waiting, and the next TakeUpdates reports B.
void TWebBackend::MessageClosed() {
  if (messages_.empty()) return;
  messages_.pop_front();
  messageReported_ = false;
}

std::string TWebBackend::DescribeForm() const {
  TJsonWriter json;
  json.BeginObject();
  if (form_) {
    json.Key("caption").String(form_->Caption);
    json.Key("title").String(Application.Title);
    json.Key("width").Int(form_->ClientWidth()).Key("height").Int(form_->ClientHeight());
    json.Key("menu").BeginArray();
    for (const TMenuEntry& entry : menuItems_) {
      json.BeginObject().Key("name").String(entry.Item->Name);
      json.Key("caption").String(entry.Item->Caption).Key("parent").Int(entry.Parent);
      json.Key("dropDown").Bool(!entry.Item->Items.empty()).EndObject();
    }
    json.EndArray().Key("controls").BeginArray();
    for (const TControl* control : form_->Controls()) WriteControl(json, *control, form_->Font);
    json.EndArray();
  }
  json.EndObject();
  return json.Text();
}

std::vector<TRect> TWebBackend::TakeDirtyRects() {
  if (!form_) return {};
  std::vector<TRect> rects = form_->Canvas.TakeDirtyRects();
  // Taking empties the canvas's own list. The copy in notShown_ keeps the rectangles for the next
  // TakeChanges or TakeCanvasChanges, even when TakeUpdates took them first.
  for (const TRect& rect : rects) notShown_.Add(rect);
  return rects;
}

// The snapshot that is compared with reported_ to tell whether TakeUpdates has news besides the
// picture, so a new field of TakeUpdates belongs here too.
TWebBackend::TPageState TWebBackend::CurrentState() const {
  TPageState state;
  state.Cursor = form_ ? form_->Cursor.Get() : crDefault;
  if (form_) {
    for (const TControl* control : form_->Controls())
      state.Visible.push_back(control->Visible ? 1 : 0);
    for (const TTimer* timer : form_->Timers())
      state.Timers.emplace_back(timer->Interval, timer->Enabled);
  }
  state.MessageWaiting = !messages_.empty() && !messageReported_;
  state.Closed = closed_;
  return state;
}

TWebBackend::TChanges TWebBackend::TakeChanges() {
  TChanges changes;
  changes.OtherUpdates = reported_ != CurrentState();
  // Points to an empty list from the start, so the caller gets a valid pointer without a form as
  // well.
  changes.Shown = &noRects_;
  if (!form_) return changes;
  // Called for its effect on notShown_; the returned list is not needed.
  TakeDirtyRects();
  const TCanvas& canvas = form_->Canvas;
  if (WorkerShows()) {
    // The page takes the picture back from a worker that failed: its image
    // was last brought up to date before the worker came, so all of it is
    // scaled again.
    image_.ScaleAllAgain();
    // No canvas has this size, so the next TakeCanvasChanges sends the whole canvas again.
    sentWidth_ = sentHeight_ = -1;
  }
  const std::vector<TRect> dirty = notShown_.Take(canvas.Width(), canvas.Height());
  changes.Shown = &image_.Update(ShownCanvas(dirty), dirty);
  return changes;
}

TWebBackend::TCanvasChanges TWebBackend::TakeCanvasChanges() {
  TCanvasChanges changes;
  changes.OtherUpdates = reported_ != CurrentState();
  packet_.clear();
  if (!form_) return changes;
  TakeDirtyRects();
  const TCanvas& canvas = form_->Canvas;
  std::vector<TRect> drawn = notShown_.Take(canvas.Width(), canvas.Height());
  // The worker compares what it gets with what it shows, so the drawn
  // rectangles go as they are: finding the changed pixels here as well
  // would cost this thread more than the copy it saves.
  if (canvas.Width() != sentWidth_ || canvas.Height() != sentHeight_) {
    sentWidth_ = canvas.Width();
    sentHeight_ = canvas.Height();
    // After a new size one rectangle replaces the drawn ones: a 640 x 480 canvas sends {0, 0, 640,
    // 480}. An empty canvas sends none.
    drawn.clear();
    if (sentWidth_ > 0 && sentHeight_ > 0) drawn.push_back({0, 0, sentWidth_, sentHeight_});
  }
  changes.RectCount = drawn.size();
  if (!drawn.empty()) PackCanvasRects(canvas, drawn, packet_);
  // Runs even when nothing was drawn, and is not counted in RectCount, which was set before.
  PackUnderlayChanges();
  return changes;
}

std::string TWebBackend::TakeUpdates() {
  TJsonWriter json;
  json.BeginObject().Key("dirty");
  // The page gets one rectangle around all that was drawn: {0, 0, 10, 10} and {50, 20, 60, 30}
  // give {0, 0, 60, 30}.
  TDirtyRegion taken;
  for (const TRect& rect : TakeDirtyRects()) taken.Add(rect);
  const TRect dirty = taken.Bounds();
  if (dirty.IsEmpty())
    json.Null();
  else
    json.BeginArray().Int(dirty.Left).Int(dirty.Top).Int(dirty.Right).Int(dirty.Bottom).EndArray();
  json.Key("cursor").String(CssCursorName(form_ ? form_->Cursor.Get() : crDefault));
  json.Key("visible").BeginArray();
  if (form_)
    for (const TControl* control : form_->Controls()) json.Bool(control->Visible);
  json.EndArray().Key("timers").BeginArray();
  if (form_)
    for (const TTimer* timer : form_->Timers())
      json.BeginArray().Int(timer->Interval).Bool(timer->Enabled).EndArray();
  json.EndArray().Key("message");
  // Each box is reported once; the page answers with MessageClosed.
  if (!messages_.empty() && !messageReported_) {
    messageReported_ = true;
    json.BeginObject().Key("text").String(messages_.front().Text);
    json.Key("title").String(messages_.front().Title).EndObject();
  } else {
    json.Null();
  }
  json.Key("closed").Bool(closed_).EndObject();
  // Must follow the message part: taken before messageReported_ was set, the snapshot would hold a
  // waiting message and the next comparison would report a change that is none.
  reported_ = CurrentState();
  return json.Text();
}

void TWebBackend::SetZoom(int quarters) {
  // Clamped to the same limits as in TShownImage::SetZoom, so zoom_ and the image's zoom agree.
  zoom_ = std::clamp(quarters, MinZoomQuarters, MaxZoomQuarters);
  image_.SetZoom(zoom_);
}

}  // namespace platform::web
