// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/x11_presenter.h"

#include <xcb/render.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QGuiApplication>
#include <QWindow>
#include <bit>
#include <cstdlib>

#include "platform/qt/x11_shm_image.h"

namespace platform::qt {

// Shows pixels in an X11 window through shared memory images that the server reads for itself. For
// builds a presenter only where the extension and the window's pixel layout allow it. BeginWrite
// and Put send window pixels as they are; BeginWriteCanvas and PutEnlarged send canvas pixels to a
// pixmap that RENDER draws enlarged. Both puts ask for an answer, and both Begin calls wait for it
// before handing out memory, so that pixels are not overwritten while the server still reads them.
// The connection, the window and that one pending answer are shared by both paths.
struct TX11Presenter::TConnection {
  xcb_connection_t* Connection = nullptr;
  xcb_window_t Window = 0;
  xcb_gcontext_t Gc = 0;
  TX11ShmImage WindowImage;
  // The round trip asked for after the last put; its answer tells that
  // the server has done every request before it, the put among them.
  bool AwaitingAnswer = false;
  xcb_get_input_focus_cookie_t Answer{};
  // Enlarging on the server: the window's picture format (none without
  // RENDER), and the canvas's image, pixmap and picture.
  xcb_render_pictformat_t Format = 0;
  xcb_render_picture_t WindowPicture = 0;
  TX11ShmImage CanvasImage;
  xcb_pixmap_t Pixmap = 0;
  xcb_render_picture_t CanvasPicture = 0;
  QSize PixmapSize;
  int Factor = 0;
};

namespace {

constexpr std::uint8_t Depth = 24;

// Frees an xcb reply on every way out of the scope; a null reply needs no check, as free ignores
// it.
template <typename TReply>
struct TFreed {
  TReply* Reply;
  ~TFreed() { std::free(Reply); }
};

// Looks through all screens and depths, since the id alone does not tell where the visual belongs.
// The result points into the connection's setup data and must not be freed.
const xcb_visualtype_t* VisualOf(const xcb_setup_t* setup, xcb_visualid_t id) {
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
         xcb_depth_next(&depth))
      for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
           xcb_visualtype_next(&visual))
        if (visual.data->visual_id == id) return visual.data;
  return nullptr;
}

// A server may also pack depth 24 into 24 bits a pixel, and then 32-bit canvas words would not
// line up with its pixels.
bool Uses32BitsAtDepth24(const xcb_setup_t* setup) {
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
    if (format.data->depth == Depth) return format.data->bits_per_pixel == 32;
  return false;
}

// The canvas's words (0x00RRGGBB in this processor's order) are the
// window's pixels as they are.
bool StoresCanvasWords(xcb_connection_t* c, xcb_window_t window, xcb_visualid_t visualId) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  // Both little-endian or both big-endian will do. Otherwise the bytes would be read backwards:
  // the word 0x00112233 written on a little-endian machine would reach the other kind of server as
  // 0x33221100.
  const bool sameOrder = (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) ==
                         (std::endian::native == std::endian::little);
  if (!sameOrder || !Uses32BitsAtDepth24(setup)) return false;
  const TFreed<xcb_get_geometry_reply_t> geometry{
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)};
  if (!geometry.Reply || geometry.Reply->depth != Depth) return false;
  const xcb_visualtype_t* visual = VisualOf(setup, visualId);
  return visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == 0xff0000 &&
         visual->green_mask == 0x00ff00 && visual->blue_mask == 0x0000ff;
}

// RENDER's format for the window's visual; 0 where the server has no RENDER.
xcb_render_pictformat_t PictureFormatOf(xcb_connection_t* c, xcb_visualid_t visualId) {
  // xcb caches this answer and keeps owning it, so unlike the reply below it is not freed.
  const xcb_query_extension_reply_t* render = xcb_get_extension_data(c, &xcb_render_id);
  if (!render || !render->present) return 0;
  const TFreed<xcb_render_query_pict_formats_reply_t> formats{
      xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr)};
  if (!formats.Reply) return 0;
  for (auto screen = xcb_render_query_pict_formats_screens_iterator(formats.Reply); screen.rem;
       xcb_render_pictscreen_next(&screen))
    for (auto depth = xcb_render_pictscreen_depths_iterator(screen.data); depth.rem;
         xcb_render_pictdepth_next(&depth))
      for (auto visual = xcb_render_pictdepth_visuals_iterator(depth.data); visual.rem;
           xcb_render_pictvisual_next(&visual))
        if (visual.data->visual == visualId) return visual.data->format;
  return 0;
}

// Each rectangle of the image, as far as it lies inside, to the same place
// of the drawable.
void PutParts(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
              const TX11ShmImage& image, const std::vector<QRect>& rects) {
  const QRect inside(QPoint(0, 0), image.Size());
  for (const QRect& rect : rects) {
    // The server refuses a source rectangle that reaches outside the image. In an image of 100 x
    // 50, a rectangle of 20 x 20 at (90, 40) is cut to 10 x 10.
    const QRect part = rect & inside;
    if (part.isEmpty()) continue;
    // The full image size tells the server how the rows lie in memory. No completion event is
    // requested, because the answer asked for after the puts does that work.
    xcb_shm_put_image(c, drawable, gc, static_cast<std::uint16_t>(inside.width()),
                      static_cast<std::uint16_t>(inside.height()),
                      static_cast<std::uint16_t>(part.x()), static_cast<std::uint16_t>(part.y()),
                      static_cast<std::uint16_t>(part.width()),
                      static_cast<std::uint16_t>(part.height()),
                      static_cast<std::int16_t>(part.x()), static_cast<std::int16_t>(part.y()),
                      Depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, image.Segment(), 0);
  }
}

}  // namespace

// Null as soon as one condition fails. The graphics context and the picture are made only after
// the last check, so the early returns leave neither behind on the server.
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
  const TFreed<xcb_get_window_attributes_reply_t> attributes{
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, x->Window), nullptr)};
  if (!attributes.Reply || !StoresCanvasWords(c, x->Window, attributes.Reply->visual))
    return nullptr;
  x->Gc = xcb_generate_id(c);
  // Turns off the GraphicsExpose and NoExpose events that copies through this context can raise.
  const std::uint32_t noExposures = 0;
  xcb_create_gc(c, x->Gc, x->Window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  x->Format = PictureFormatOf(c, attributes.Reply->visual);
  // Without a format the window picture stays 0 and only the enlarging path is closed; BeginWrite
  // and Put work all the same.
  if (x->Format) {
    x->WindowPicture = xcb_generate_id(c);
    xcb_render_create_picture(c, x->WindowPicture, x->Window, x->Format, 0, nullptr);
  }
  return std::unique_ptr<TX11Presenter>(new TX11Presenter(std::move(x)));
}

TX11Presenter::TX11Presenter(std::unique_ptr<TConnection> connection) : x_(std::move(connection)) {}

TX11Presenter::~TX11Presenter() {
  xcb_connection_t* c = x_->Connection;
  if (xcb_connection_has_error(c)) return;  // the images let go of their memory alone
  // The server may still be reading from the last put, so the images are released only after its
  // answer.
  AwaitServerRead();
  x_->WindowImage.Release();
  x_->CanvasImage.Release();
  FitPixmap(QSize(), 0);
  if (x_->WindowPicture) xcb_render_free_picture(c, x_->WindowPicture);
  xcb_free_gc(c, x_->Gc);
  xcb_flush(c);
}

// Counts 32-bit pixels, not bytes, and holds for the window image only, not for the canvas image.
std::int32_t TX11Presenter::Stride() const {
  return x_->WindowImage.Size().width();
}

// The wait comes first, since both refitting the image and the caller's writing touch memory that
// the server may still be reading. Null means that the connection is broken or the image could not
// be fitted, and there is nothing to write to.
std::uint32_t* TX11Presenter::BeginWrite(QSize windowPixels) {
  if (xcb_connection_has_error(x_->Connection)) return nullptr;
  AwaitServerRead();
  if (!x_->WindowImage.Fit(x_->Connection, windowPixels)) return nullptr;
  return x_->WindowImage.Pixels();
}

void TX11Presenter::Put(const std::vector<QRect>& rects) {
  xcb_connection_t* c = x_->Connection;
  const TX11ShmImage& image = x_->WindowImage;
  if (!image.Pixels() || xcb_connection_has_error(c)) return;
  PutParts(c, x_->Window, x_->Gc, image, rects);
  AskForAnswer();
}

bool TX11Presenter::EnlargesOnServer() const {
  return x_->Format != 0;
}

std::uint32_t* TX11Presenter::BeginWriteCanvas(QSize canvasPixels) {
  if (!EnlargesOnServer() || xcb_connection_has_error(x_->Connection)) return nullptr;
  // The answer pending may belong to a put of either path; both share the one cookie.
  AwaitServerRead();
  if (!x_->CanvasImage.Fit(x_->Connection, canvasPixels)) return nullptr;
  return x_->CanvasImage.Pixels();
}

// Brings the changed canvas pixels into the pixmap at their own size, then has RENDER draw the
// window rectangles from it. The pixmap keeps its content between calls, so canvasRects need only
// cover what changed; after a change of canvas size the pixmap is new and its content undefined
// until it is put whole.
void TX11Presenter::PutEnlarged(const std::vector<QRect>& canvasRects, int factor, QPoint origin,
                                const std::vector<QRect>& windowRects) {
  xcb_connection_t* c = x_->Connection;
  const TX11ShmImage& image = x_->CanvasImage;
  if (!image.Pixels() || xcb_connection_has_error(c) || !FitPixmap(image.Size(), factor)) return;
  PutParts(c, x_->Pixmap, x_->Gc, image, canvasRects);
  // Source coordinates are the picture's own; the transform takes them to
  // the canvas.
  for (const QRect& rect : windowRects) {
    if (rect.isEmpty()) continue;
    // With the origin at x 10 and a factor of 3, a rectangle at window x 40 starts at source x 30,
    // which the transform takes to canvas column 10.
    xcb_render_composite(c, XCB_RENDER_PICT_OP_SRC, x_->CanvasPicture, XCB_RENDER_PICTURE_NONE,
                         x_->WindowPicture, static_cast<std::int16_t>(rect.x() - origin.x()),
                         static_cast<std::int16_t>(rect.y() - origin.y()), 0, 0,
                         static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
                         static_cast<std::uint16_t>(rect.width()),
                         static_cast<std::uint16_t>(rect.height()));
  }
  AskForAnswer();
}

// A pixmap of the canvas's size whose picture samples its nearest pixel:
// a shown pixel's centre (x + 1/2) / factor lies at least 1/(2 factor)
// inside its canvas pixel, far more than the transform's fixed-point error
// (1/3 is 21845/65536, off by 5e-6 a pixel), so every shown pixel takes
// exactly its canvas pixel. An empty size frees them.
bool TX11Presenter::FitPixmap(QSize canvasPixels, int factor) {
  xcb_connection_t* c = x_->Connection;
  // The picture is made on the pixmap and goes with it; a change of factor alone keeps both.
  if (canvasPixels != x_->PixmapSize && x_->Pixmap) {
    xcb_render_free_picture(c, x_->CanvasPicture);
    xcb_free_pixmap(c, x_->Pixmap);
    x_->Pixmap = 0;
    x_->PixmapSize = QSize();
  }
  if (canvasPixels.isEmpty()) return false;
  if (!x_->Pixmap) {
    x_->Pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, Depth, x_->Pixmap, x_->Window,
                      static_cast<std::uint16_t>(canvasPixels.width()),
                      static_cast<std::uint16_t>(canvasPixels.height()));
    x_->CanvasPicture = xcb_generate_id(c);
    xcb_render_create_picture(c, x_->CanvasPicture, x_->Pixmap, x_->Format, 0, nullptr);
    static constexpr char Nearest[] = "nearest";
    xcb_render_set_picture_filter(c, x_->CanvasPicture, sizeof Nearest - 1, Nearest, 0, nullptr);
    x_->PixmapSize = canvasPixels;
    // A new picture has no transform yet, and 0 differs from every usable factor, so the block
    // below sets one.
    x_->Factor = 0;
  }
  if (factor != x_->Factor) {
    // Fixed point with 16 fraction bits: a factor of 4 gives a step of 16384, a quarter of a
    // canvas pixel for each window pixel. The factor must not be 0 here; the destructor's 0 comes
    // with an empty size and has returned above.
    const xcb_render_fixed_t one = 1 << 16, step = one / factor;
    const xcb_render_transform_t shrink{step, 0, 0, 0, step, 0, 0, 0, one};
    xcb_render_set_picture_transform(c, x_->CanvasPicture, shrink);
    x_->Factor = factor;
  }
  return true;
}

// The focus itself is of no interest, only that the query has a reply. The flush sends it off
// together with the puts, which could otherwise stay in xcb's buffer.
void TX11Presenter::AskForAnswer() {
  x_->Answer = xcb_get_input_focus(x_->Connection);
  x_->AwaitingAnswer = true;
  xcb_flush(x_->Connection);
}

void TX11Presenter::AwaitServerRead() {
  if (!x_->AwaitingAnswer) return;
  x_->AwaitingAnswer = false;
  xcb_connection_t* c = x_->Connection;
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  // The poll returns 0 only while the answer is still outstanding, so the blocking call never asks
  // for one already taken. An error counts as an answer too, since it also comes after the earlier
  // requests.
  if (!xcb_poll_for_reply(c, x_->Answer.sequence, &reply, &error))
    reply = xcb_get_input_focus_reply(c, x_->Answer, &error);  // not yet: the rare wait
  std::free(reply);
  std::free(error);
}

}  // namespace platform::qt
