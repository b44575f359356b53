// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Reads what a screen reader reads of a program's drawing over MSAA: the
// client area's accessible name, role, description and value, one a line
// in UTF-8. Usage: read_accessible.exe TITLE (the window's caption).
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
  if (!text) return {};
  // With length -1 the count includes the closing zero: "ä" gives 3, so the string gets 2 bytes. A
  // failed conversion gives 0 and an empty string.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(bytes > 0 ? bytes - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), bytes, nullptr, nullptr);
  return result;
}

void PrintText(const char* label, HRESULT result, BSTR text) {
  // A property without text may succeed with a null string, which prints as an empty value and not
  // as "(error)".
  std::printf("%s: %s\n", label, SUCCEEDED(result) ? Utf8(text).c_str() : "(error)");
  // The caller owns the string it was given; freeing null does nothing.
  SysFreeString(text);
}

}  // namespace

// Returns 2 for wrong usage, 1 if the window or its object is not found, otherwise 0, even when a
// single property fails.
int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_accessible TITLE\n");
    return 2;
  }
  HWND window = FindWindowW(L"BqFormWindow", argv[1]);
  if (!window) {
    std::fprintf(stderr, "no window titled so\n");
    return 1;
  }
  CoInitialize(nullptr);
  IAccessible* drawing = nullptr;
  const HRESULT found =
      AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&drawing));
  if (FAILED(found)) {
    std::fprintf(stderr, "no accessible object (0x%08lx)\n", static_cast<unsigned long>(found));
    return 1;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  // Asks for the object itself, not one of its children.
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  HRESULT result = drawing->get_accName(self, &text);
  PrintText("name", result, text);
  VARIANT role;
  VariantInit(&role);
  // A role may also come as text; only a number is printed.
  if (SUCCEEDED(drawing->get_accRole(self, &role)) && role.vt == VT_I4)
    std::printf("role: %ld\n", role.lVal);
  // PrintText has freed the last string, so a failing call must not leave the old pointer here.
  text = nullptr;
  result = drawing->get_accDescription(self, &text);
  PrintText("description", result, text);
  text = nullptr;
  result = drawing->get_accValue(self, &text);
  PrintText("value", result, text);
  // The object has to go before COM is shut down.
  drawing->Release();
  CoUninitialize();
  return 0;
}
