// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/x11_presenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QGuiApplication>
#include <QWindow>
#include <bit>
#include <cstdlib>

namespace platform::qt {

struct TX11Presenter::TConnection {
  xcb_connection_t* Connection = nullptr;
  xcb_window_t Window = 0;
  xcb_gcontext_t Gc = 0;
  xcb_shm_seg_t Segment = 0;
  // The round trip asked for after the last put; its answer tells that
  // the server has done every request before it, the put among them.
  bool AwaitingAnswer = false;
  xcb_get_input_focus_cookie_t Answer{};
};

namespace {

constexpr std::uint8_t Depth = 24;

template <typename TReply>
struct TFreed {
  TReply* Reply;
  ~TFreed() { std::free(Reply); }
};

const xcb_visualtype_t* VisualOf(const xcb_setup_t* setup, xcb_visualid_t id) {
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
         xcb_depth_next(&depth))
      for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
           xcb_visualtype_next(&visual))
        if (visual.data->visual_id == id) return visual.data;
  return nullptr;
}

bool Uses32BitsAtDepth24(const xcb_setup_t* setup) {
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
    if (format.data->depth == Depth) return format.data->bits_per_pixel == 32;
  return false;
}

// The canvas's words (0x00RRGGBB in this processor's order) are the
// window's pixels as they are.
bool StoresCanvasWords(xcb_connection_t* c, xcb_window_t window) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const bool sameOrder = (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) ==
                         (std::endian::native == std::endian::little);
  if (!sameOrder || !Uses32BitsAtDepth24(setup)) return false;
  const TFreed<xcb_get_geometry_reply_t> geometry{
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)};
  const TFreed<xcb_get_window_attributes_reply_t> attributes{
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr)};
  if (!geometry.Reply || !attributes.Reply || geometry.Reply->depth != Depth) return false;
  const xcb_visualtype_t* visual = VisualOf(setup, attributes.Reply->visual);
  return visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == 0xff0000 &&
         visual->green_mask == 0x00ff00 && visual->blue_mask == 0x0000ff;
}

}  // namespace

std::unique_ptr<TX11Presenter> TX11Presenter::For(QWindow& window) {
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c || xcb_connection_has_error(c)) return nullptr;
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
  if (!shm || !shm->present) return nullptr;
  auto x = std::make_unique<TConnection>();
  x->Connection = c;
  x->Window = static_cast<xcb_window_t>(window.winId());
  if (!StoresCanvasWords(c, x->Window)) return nullptr;
  x->Gc = xcb_generate_id(c);
  const std::uint32_t noExposures = 0;
  xcb_create_gc(c, x->Gc, x->Window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  return std::unique_ptr<TX11Presenter>(new TX11Presenter(std::move(x)));
}

TX11Presenter::TX11Presenter(std::unique_ptr<TConnection> connection) : x_(std::move(connection)) {}

TX11Presenter::~TX11Presenter() {
  Release();
  if (!xcb_connection_has_error(x_->Connection)) {
    xcb_free_gc(x_->Connection, x_->Gc);
    xcb_flush(x_->Connection);
  }
}

std::uint32_t* TX11Presenter::BeginWrite(QSize windowPixels) {
  if (xcb_connection_has_error(x_->Connection)) return nullptr;
  AwaitServerRead();
  if (windowPixels != size_) {
    Release();
    if (!windowPixels.isEmpty() && !Allocate(windowPixels)) return nullptr;
  }
  return pixels_;
}

void TX11Presenter::Put(const std::vector<QRect>& rects) {
  xcb_connection_t* c = x_->Connection;
  if (!pixels_ || xcb_connection_has_error(c)) return;
  const QRect image(QPoint(0, 0), size_);
  for (const QRect& rect : rects) {
    const QRect part = rect & image;
    if (part.isEmpty()) continue;
    xcb_shm_put_image(
        c, x_->Window, x_->Gc, static_cast<std::uint16_t>(size_.width()),
        static_cast<std::uint16_t>(size_.height()), static_cast<std::uint16_t>(part.x()),
        static_cast<std::uint16_t>(part.y()), static_cast<std::uint16_t>(part.width()),
        static_cast<std::uint16_t>(part.height()), static_cast<std::int16_t>(part.x()),
        static_cast<std::int16_t>(part.y()), Depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, x_->Segment, 0);
  }
  x_->Answer = xcb_get_input_focus(c);
  x_->AwaitingAnswer = true;
  xcb_flush(c);
}

void TX11Presenter::AwaitServerRead() {
  if (!x_->AwaitingAnswer) return;
  x_->AwaitingAnswer = false;
  xcb_connection_t* c = x_->Connection;
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  if (!xcb_poll_for_reply(c, x_->Answer.sequence, &reply, &error))
    reply = xcb_get_input_focus_reply(c, x_->Answer, &error);  // not yet: the rare wait
  std::free(reply);
  std::free(error);
}

// X requests carry 16-bit sizes; a window larger than that has no image here.
bool TX11Presenter::Allocate(QSize size) {
  if (size.width() > 32767 || size.height() > 32767) return false;
  const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id == -1) return false;
  void* memory = shmat(id, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return false;
  }
  xcb_connection_t* c = x_->Connection;
  x_->Segment = xcb_generate_id(c);
  xcb_generic_error_t* error = xcb_request_check(
      c, xcb_shm_attach_checked(c, x_->Segment, static_cast<std::uint32_t>(id), 0));
  // Gone once both sides have let go of it, also if this process ends first.
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    std::free(error);
    shmdt(memory);
    return false;
  }
  pixels_ = static_cast<std::uint32_t*>(memory);
  size_ = size;
  return true;
}

void TX11Presenter::Release() {
  if (!pixels_) return;
  xcb_connection_t* c = x_->Connection;
  if (!xcb_connection_has_error(c)) {
    AwaitServerRead();
    xcb_shm_detach(c, x_->Segment);
  }
  shmdt(pixels_);
  pixels_ = nullptr;
  size_ = QSize();
}

}  // namespace platform::qt
