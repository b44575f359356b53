// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

class QCoreApplication;
class QLocale;

namespace platform::qt {

// Loads Qt's own translations (the texts of the toolkit's context menus and
// dialog buttons) for the locale from Qt's translations folder. The
// programs' texts are not translated. False when none is installed.
bool InstallToolkitTranslations(QCoreApplication& application, const QLocale& locale);

}  // namespace platform::qt
