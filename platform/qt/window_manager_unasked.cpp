// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The host built without its X11 path cannot ask an X server for its window
// manager; the window then learns of a frame from Qt when it is exposed.
#include <QGuiApplication>

#include "platform/qt/window_manager.h"

namespace platform::qt {

TWindowFrame ExpectedWindowFrame() {
  return QGuiApplication::platformName() == QLatin1String("xcb") ? TWindowFrame::Unknown
                                                                 : TWindowFrame::None;
}

}  // namespace platform::qt
