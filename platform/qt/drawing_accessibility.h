// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QString>

class QWidget;

namespace platform::qt {

class TDrawingArea;

// The drawing area for assistive technology (AT-SPI on Linux, which Orca
// reads): its name, the scene's description and the keys as help, from the
// form; and a child of role notification that carries the announcements.
//
// Qt 6.4 has no announcement event yet (QAccessibleAnnouncementEvent came
// with 6.8), and AT-SPI's own announcement signal is not emitted by its
// bridge. Orca speaks an object of role notification when it starts
// showing (its notification presenter, which also keeps the message in its
// list), so each announcement names that child and reports it shown.
// Qt asks the factory installed last first: install once the QApplication,
// which installs the widgets' own, exists.
void InstallDrawingAccessibility();

// Reports a changed description of the drawing.
void NotifyDescriptionChanged(TDrawingArea& area);
// Says a short message through the drawing's notification child.
void AnnounceFor(TDrawingArea& area, const QString& text);
// The message said last (empty before the first).
QString LastAnnouncement(const TDrawingArea& area);

}  // namespace platform::qt
