// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/program_icon.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QWidget>

namespace platform::qt {

QIcon ProgramIcon(const QString& name) {
  QIcon icon;
  QDirIterator found(QStringLiteral(":/icons"), {name + QStringLiteral(".png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (found.hasNext()) icon.addFile(found.next());
  return icon;
}

void ApplyProgramIdentity(QWidget& window, const QString& name) {
  if (name.isEmpty()) return;
  window.setWindowIcon(ProgramIcon(name));
  // A Wayland compositor ignores window icons and takes the picture from
  // the desktop file that the application id names.
  QGuiApplication::setDesktopFileName(name);
}

}  // namespace platform::qt
