// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

// Converts between UTF-8 and UTF-16 in two passes, the first to measure and the second to fill a
// string of that size. Lengths are passed explicitly, so no terminator is counted: the two bytes
// of "ä" become one unit. Empty text returns early, because the conversion calls fail on length 0.
std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, result.data(), wide);
  return result;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = static_cast<int>(utf16.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, result.data(), bytes, nullptr, nullptr);
  return result;
}

std::wstring MenuCaption(std::string_view utf8) {
  std::wstring result;
  for (wchar_t c : Widen(utf8)) {
    // "A & B" becomes "A && B".
    if (c == L'&') result += L'&';
    result += c;
  }
  return result;
}

}  // namespace platform::win32
