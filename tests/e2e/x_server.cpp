// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

// Windows may vanish between two requests (a closing message box); such a
// request fails with BadWindow, which must not end the test process.
int IgnoreXError(Display*, XErrorEvent*) {
  // Xlib ignores this return value. The failed request still shows at its call, which returns zero
  // or a status other than Success, so the callers below check those.
  return 0;
}

// Reads the display number that Xvfb writes to the pipe once it accepts
// connections.
std::string ReadDisplayNumber(int fd, milliseconds timeout) {
  std::string text;
  const auto deadline = Clock::now() + timeout;
  // The number may arrive in pieces, so reading goes on until the newline. The time left is worked
  // out anew each round, which makes the timeout hold for the whole wait and not for each read.
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // Zero means end of file: nobody holds the write end any more, so the server has gone and no
    // number will come.
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  // Timeout, error and end of file all arrive here. Digits without a newline are refused, because
  // "9" could be the start of "99".
  if (text.find('\n') == std::string::npos) throw std::runtime_error("Xvfb did not start");
  return text.substr(0, text.find('\n'));
}

// The property's bytes as they stand, without converting any encoding. The length is asked for in
// 32-bit units, so 4096 means at most 16384 bytes, and a longer text is cut. A missing property
// gives nullopt, as does one whose items are not 8 bits wide.
std::optional<std::string> TextProperty(Display* display, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success ||
      !data)
    return std::nullopt;
  std::optional<std::string> text;
  if (format == 8) text = std::string(reinterpret_cast<const char*>(data), count);
  XFree(data);
  return text;
}

// A _NET_WM_NAME that is present but empty still counts as the title; WM_NAME is asked only when
// the first gives no text at all.
std::optional<std::string> WindowTitle(Display* display, Window window) {
  if (auto title = TextProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False)))
    return title;
  return TextProperty(display, window, XA_WM_NAME);
}

// Turns the server's pixel values into 0xRRGGBB by the image's channel masks.
class TPixelDecoder {
 public:
  explicit TPixelDecoder(const XImage& image)
      : red_(Channel(image.red_mask)),
        green_(Channel(image.green_mask)),
        blue_(Channel(image.blue_mask)) {}

  TRgb operator()(unsigned long pixel) const {
    return red_.Value(pixel) << 16 | green_.Value(pixel) << 8 | blue_.Value(pixel);
  }

 private:
  struct TChannel {
    unsigned long Mask = 1;
    int Shift = 0;
    TRgb Value(unsigned long pixel) const {
      // Mask is already shifted down, so it is also the channel's largest value, and this
      // stretches 0..Mask to 0..255. With five bits, 31 becomes 255 and 16 becomes 16 * 255 / 31 =
      // 131; with eight bits the value stays as it is.
      return static_cast<TRgb>((pixel >> Shift) & Mask) * 255 / static_cast<TRgb>(Mask);
    }
  };
  static TChannel Channel(unsigned long mask) {
    TChannel channel;
    // Counts the zero bits below the channel: mask 0xF800 ends as Shift 11 and Mask 31.
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++channel.Shift;
    }
    // An empty mask becomes 1, since Value divides by it.
    channel.Mask = mask ? mask : 1;
    return channel;
  }

  TChannel red_, green_, blue_;
};

}  // namespace

TXServer::TXServer(TScreenSize size) : size_(size) {
  int fds[2];
  // Both ends close on exec; the child clears that flag on its end only.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const std::string screen = std::to_string(size.Width) + "x" + std::to_string(size.Height) + "x24";
  xvfb_ = std::make_unique<TChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                               "-nolisten", "tcp", "-noreset"},
      TEnvironment{}, fds[1]);
  // This process must give up its write end before reading. Otherwise a server that dies at start
  // would never cause an end of file, and the read would wait out the full 15 seconds.
  close(fds[1]);
  try {
    displayName_ = ":" + ReadDisplayNumber(fds[0], milliseconds(15000));
  } catch (...) {
    close(fds[0]);
    throw;
  }
  close(fds[0]);
  // The handler holds for the whole process, not for this connection alone. Xlib's default one
  // would end the process at the first failed request.
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(displayName_.c_str());
  if (!display_) throw std::runtime_error("cannot connect to " + displayName_);
}

TXServer::~TXServer() {
  // Null after Crash, which has closed the connection already. Members are destroyed after this
  // body, so the connection is closed while xvfb_ still exists.
  if (display_) XCloseDisplay(display_);
  // xvfb_ stops the server.
}

// The result has the wanted size even where the area leaves the screen. With X = -10 and Width =
// 100, screen columns 0 to 89 are read and land in picture columns 10 to 99; the first ten stay
// black.
TScreenImage TXServer::Grab(const TBox& wanted) const {
  if (!display_) throw std::runtime_error("the X server has been crashed");
  // XGetImage fails for a rectangle that reaches beyond the root window, so the area is cut to the
  // screen first.
  const int left = std::max(0, wanted.X), top = std::max(0, wanted.Y);
  const int right = std::min(size_.Width, wanted.Right());
  const int bottom = std::min(size_.Height, wanted.Bottom());
  std::vector<TRgb> pixels(static_cast<size_t>(wanted.Width) * static_cast<size_t>(wanted.Height),
                           Black);  // what the bare server shows off its screen
  // An area wholly off the screen sends no request and comes back all black.
  if (right > left && bottom > top) {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), left, top,
                              static_cast<unsigned>(right - left),
                              static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("XGetImage failed");
    const TPixelDecoder decode(*image);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        pixels[static_cast<size_t>(y - wanted.Y) * static_cast<size_t>(wanted.Width) +
               static_cast<size_t>(x - wanted.X)] = decode(XGetPixel(image, x - left, y - top));
    XDestroyImage(image);
  }
  return {wanted.Width, wanted.Height, std::move(pixels)};
}

// The lines travel as the script's $1, so the shell does not interpret quotes or dollar signs in
// them; the second "sh" only fills $0. The pipeline's exit code is that of xrdb, its last command.
void TXServer::MergeResources(const std::string& lines) const {
  const TRunResult merged =
      RunCommand({"sh", "-c", "printf '%s\\n' \"$1\" | xrdb -nocpp -merge", "sh", lines},
                 {"DISPLAY=" + displayName_}, milliseconds(10000), true);
  if (merged.ExitCode != 0)
    throw std::runtime_error("xrdb failed (is x11-xserver-utils installed?): " + merged.Output);
}

std::vector<TWindowId> TXServer::MappedWindows() const {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<TWindowId> mapped;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
    return mapped;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    // A window that vanished since XQueryTree makes this call return zero and is skipped.
    if (XGetWindowAttributes(display_, children[i], &attributes) &&
        attributes.map_state == IsViewable)
      mapped.push_back(children[i]);
  }
  if (children) XFree(children);
  return mapped;
}

// Searches from the bottom of the stack up and returns the first match, so of two windows with the
// same title the lower one wins. A window without a title matches nothing, not even an empty
// string.
std::optional<TWindowId> TXServer::FindWindow(const std::string& title) const {
  for (TWindowId window : MappedWindows()) {
    if (WindowTitle(display_, window) == title) return window;
    // A window manager's frame holds the program's window a level or two down.
    if (auto inside = FindTitled(window, title, 2)) return inside;
  }
  return std::nullopt;
}

std::optional<TWindowId> TXServer::FindTitled(TWindowId parent, const std::string& title,
                                              int depth) const {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // Depth 2 covers children and grandchildren; the call for the level below gets 0 and returns
  // without asking the server.
  if (depth <= 0 || !XQueryTree(display_, parent, &root, &up, &children, &count)) return {};
  std::optional<TWindowId> found;
  // The loop ends through its condition at a match, not by returning, so that the child list is
  // still freed.
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, children[i], &attributes) ||
        attributes.map_state != IsViewable)
      continue;
    if (WindowTitle(display_, children[i]) == title)
      found = children[i];
    else
      found = FindTitled(children[i], title, depth - 1);
  }
  if (children) XFree(children);
  return found;
}

std::optional<TWindowId> TXServer::WaitForWindow(const std::string& title,
                                                 milliseconds timeout) const {
  std::optional<TWindowId> window;
  // The condition keeps its result in window, so the window found is the one returned, with no
  // second search; a failed try empties it again.
  PollUntil([&] { return (window = FindWindow(title)).has_value(); }, timeout, milliseconds(5));
  return window;
}

std::optional<TBox> TXServer::Geometry(TWindowId window) const {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return std::nullopt;
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which may be a frame. Translating the
  // window's own corner to the root gives the screen position: at (1, 20) in a frame at (100, 50),
  // that is (101, 70).
  if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
    return std::nullopt;
  return TBox{x, y, attributes.width, attributes.height};
}

bool TXServer::WindowManagerFrames(milliseconds timeout) const {
  const Window root = DefaultRootWindow(display_);
  const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
  XMapWindow(display_, probe);
  XSync(display_, False);
  const bool framed = PollUntil(
      [&] {
        Window up = 0, top = 0;
        Window* children = nullptr;
        unsigned count = 0;
        // XQueryTree fills top with the root and up with the parent. The probe starts as a child
        // of the root, so any other parent means that a manager has put it into a frame.
        const bool reparented =
            XQueryTree(display_, probe, &top, &up, &children, &count) && up != root;
        if (children) XFree(children);
        return reparented;
      },
      timeout);
  // The probe goes whether or not it was framed, and the XSync after it makes the server carry
  // that out before the method returns.
  XDestroyWindow(display_, probe);
  XSync(display_, False);
  return framed;
}

void TXServer::Crash() {
  // Closed before the kill, because Xlib ends the process by default when it finds its connection
  // broken.
  if (display_) XCloseDisplay(display_);
  // Keeps the destructor from closing the connection twice and makes Grab throw.
  display_ = nullptr;
  kill(xvfb_->Pid(), SIGKILL);
  xvfb_->WaitForExit(milliseconds(5000));
}

std::optional<TFrame> TXServer::FrameExtents(TWindowId window) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
  std::optional<TFrame> frame;
  // A property of another type or length can still succeed and hand out data, so format and count
  // are checked too, and the data is freed on every path.
  if (XGetWindowProperty(display_, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32 && count == 4) {
    const auto* edge = reinterpret_cast<const long*>(data);  // Xlib hands out 32-bit items as long
    frame = TFrame{static_cast<int>(edge[0]), static_cast<int>(edge[1]), static_cast<int>(edge[2]),
                   static_cast<int>(edge[3])};
  }
  if (data) XFree(data);
  return frame;
}

std::optional<TWindowId> TXServer::FocusedWindow() const {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // Neither value is a window: None means that nothing has the focus, PointerRoot that it follows
  // the pointer.
  if (focus == None || focus == PointerRoot) return std::nullopt;
  return focus;
}

std::vector<std::pair<int, int>> TXServer::IconSizes(TWindowId window) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Up to 16 Mi values: room for every size up to 256 x 256 many times over.
  if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_ICON", False), 0,
                         1L << 24, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) != Success ||
      !data)
    return {};
  // Xlib hands 32-bit items as longs: width, height, then width x height
  // ARGB pixels, picture after picture.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  std::vector<std::pair<int, int>> sizes;
  for (unsigned long at = 0; format == 32 && at + 2 <= count;) {
    const unsigned long width = values[at], height = values[at + 1];
    // The loop condition ensures at + 2 <= count, so the subtraction cannot wrap below zero. An
    // empty or cut-off picture ends the list, and the sizes found before it are kept.
    if (width == 0 || height == 0 || width * height > count - at - 2) break;
    sizes.emplace_back(static_cast<int>(width), static_cast<int>(height));
    // Steps over the two size values and the pixels: a 16 x 16 picture at 0 takes 2 + 256 values,
    // so the next starts at 258.
    at += 2 + width * height;
  }
  XFree(data);
  return sizes;
}

}  // namespace e2e
