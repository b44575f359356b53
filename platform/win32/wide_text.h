// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// Our texts are UTF-8; Win32's wide functions take UTF-16. Invalid input
// becomes U+FFFD, never an error.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A menu caption as Win32 shows it: "&" marks an access key there, so a
// literal one is doubled (no item of ours has an access key).
std::wstring MenuCaption(std::string_view utf8);

}  // namespace platform::win32
