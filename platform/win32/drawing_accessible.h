// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "platform/forms/forms.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// The drawing (the window's client area) for Windows screen readers over
// MSAA: its name, the scene's description and the keys as help, from the
// form; announcements as the drawing's value. Everything else (the children
// such as the panel, places, navigation) comes from the system's own
// accessible object of the client area, to which this one hands over.
class TDrawingAccessible;

// WM_GETOBJECT for the client area: the object, made on first use and kept
// until ReleaseDrawingAccessible. 0 for other objects (the system answers).
LRESULT AnswerGetObject(HWND window, const TForm& form, TDrawingAccessible*& kept, WPARAM wParam,
                        LPARAM lParam);
void ReleaseDrawingAccessible(TDrawingAccessible*& kept);

// Tell a listening reader that the description changed, or say a message.
void NotifyDescriptionChanged(HWND window);
void AnnounceThrough(TDrawingAccessible* kept, HWND window, const std::string& text);

}  // namespace platform::win32
