// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform::qt {

namespace {

// Finds out whether a window manager will frame a new window, by following the check property from
// the root window to the window it names and back to itself. Atom asks only for a name the server
// already knows, so where nobody has used it the search ends there. Each question waits for its
// reply, up to three round trips a call.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Asks for a single 32-bit unit and accepts it only as one window id; a property that is not set
// comes back with type none and gives an empty result.
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  std::optional<xcb_window_t> value;
  if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
      xcb_get_property_value_length(reply) == 4)
    value = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  std::free(reply);
  return value;
}

}  // namespace

TWindowFrame ExpectedWindowFrame() {
  const bool onXcb = QGuiApplication::platformName() == QLatin1String("xcb");
  const auto* x11 =
      onXcb && qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  // Not on X11: offscreen, or a compositor that frames at once.
  if (!connection) return TWindowFrame::None;
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return TWindowFrame::None;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto child = WindowProperty(connection, root, check);
  // If the root names window 0x400001, that window must name 0x400001 too; when it no longer
  // exists, the second read is empty and the comparison fails.
  return child && WindowProperty(connection, *child, check) == child ? TWindowFrame::Coming
                                                                     : TWindowFrame::None;
}

}  // namespace platform::qt
