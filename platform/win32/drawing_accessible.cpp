// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/drawing_accessible.h"

#include <string>

#include "platform/win32/wide_text.h"
// after the form model
#include <oleacc.h>

namespace platform::win32 {

namespace {

// Answers screen readers about a window's client area by wrapping the system's standard accessible
// object and replacing a few of its answers. AnswerGetObject makes the wrapper on the first
// request and hands the same one out afterwards, so text stored by AnnounceThrough reaches the
// readers that hold it. The notify functions send only an event; the reader then calls back for
// the text. ReleaseDrawingAccessible must run before the form is destroyed, since the wrapper
// reads the form by reference.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Returns a new BSTR that the caller must free. An empty text gives S_FALSE with a null string,
// the COM way to say that there is no such property.
HRESULT TextResult(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  const std::wstring wide = Widen(text);
  *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// Lives by its reference count and may outlast both window and form. It takes over the caller's
// reference to the standard object without an AddRef and gives it back when the last reference
// goes.
class TDrawingAccessible final : public IAccessible {
 public:
  TDrawingAccessible(const TForm& form, IAccessible* standard) : form_(form), std_(standard) {}
  void Forget() { alive_ = false; }  // the form is going; answer nothing of it
  // The text stays the drawing's value until the next announcement replaces it.
  void SetAnnouncement(std::string text) { announcement_ = std::move(text); }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      // A pointer handed out by QueryInterface carries its own reference, which the receiver
      // releases.
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local because the member is gone after delete this.
    const ULONG left = --references_;
    if (left == 0) {
      std_->Release();
      delete this;
    }
    return left;
  }

  // IDispatch: readers call the methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // Zero says that there is no type information, in keeping with the E_NOTIMPL answers below.
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible: the drawing's own texts and role; the rest from the system.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    // Child ids other than the drawing's own go to the system's object. The alive_ test must come
    // before any use of form_, here and in the text methods below.
    if (!IsSelf(child) || !alive_) return std_->get_accName(child, out);
    return TextResult(form_.AccessibleName, out);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
    if (!IsSelf(child) || !alive_) return std_->get_accDescription(child, out);
    return TextResult(form_.AccessibleDescription(), out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
    if (!IsSelf(child) || !alive_) return std_->get_accHelp(child, out);
    return TextResult(form_.AccessibleHelp, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    if (!IsSelf(child) || !alive_) return std_->get_accValue(child, out);
    return TextResult(announcement_, out);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
    // Needs no alive_ test, since the role is a constant and nothing is read from the form.
    if (!IsSelf(child) || !out) return std_->get_accRole(child, out);
    out->vt = VT_I4;
    out->lVal = ROLE_SYSTEM_GRAPHIC;
    return S_OK;
  }
  // Handed over unchanged, as are the calls that follow up to the two setters, so positions, focus
  // and children stay those the system reports.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
    return std_->get_accParent(out);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* out) override {
    return std_->get_accChildCount(out);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return std_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
    return std_->get_accState(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return std_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
    return std_->get_accKeyboardShortcut(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override { return std_->get_accFocus(out); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    return std_->get_accSelection(out);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
    return std_->get_accDefaultAction(child, out);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return std_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h,
                                        VARIANT child) override {
    return std_->accLocation(x, y, w, h, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
    return std_->accNavigate(direction, start, out);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
    return std_->accHitTest(x, y, out);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return std_->accDoDefaultAction(child);
  }
  // A reader cannot set the name or the value: they come from the form and from announcements.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~TDrawingAccessible() = default;  // through Release only

  // Dangles once the form is destroyed; only alive_ keeps the methods from reading it then.
  const TForm& form_;
  // An owned reference, released in Release together with this object.
  IAccessible* std_;
  ULONG references_ = 1;  // the window's own
  bool alive_ = true;
  std::string announcement_;
};

LRESULT AnswerGetObject(HWND window, const TForm& form, TDrawingAccessible*& kept, WPARAM wParam,
                        LPARAM lParam) {
  // Compared as 32-bit values, because a 64-bit lParam may arrive with or without sign extension:
  // 0x00000000FFFFFFFC and 0xFFFFFFFFFFFFFFFC both become -4, which is OBJID_CLIENT.
  if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  if (!kept) {
    IAccessible* standard = nullptr;
    // On failure kept stays null, so the next request tries again.
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
      return 0;
    kept = new TDrawingAccessible(form, standard);
  }
  // The readers get references of their own through this result; the one counted at construction
  // stays with kept.
  return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(kept));
}

// Forget comes before Release, which may delete the object. With kept null again a second call
// does nothing, and a later request would make a new object.
void ReleaseDrawingAccessible(TDrawingAccessible*& kept) {
  if (!kept) return;
  kept->Forget();  // readers may hold it longer than the form lives
  kept->Release();
  kept = nullptr;
}

// The event carries no text, so the form must already hold the new description when this is
// called.
void NotifyDescriptionChanged(HWND window) {
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

// MSAA has no announcement of its own: the message becomes the drawing's
// value, and a value change is what readers speak of the object.
void AnnounceThrough(TDrawingAccessible* kept, HWND window, const std::string& text) {
  // Stored before the event goes out, because a reader may ask for the value as soon as it hears
  // of the change.
  if (kept) kept->SetAnnouncement(text);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform::win32
