// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/json_writer.h"

#include "core/decimal_text.h"

namespace platform::web {

void TJsonWriter::BeforeValue() {
  if (needComma_) text_ += ',';
  needComma_ = true;
}

TJsonWriter& TJsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  needComma_ = false;
  return *this;
}

TJsonWriter& TJsonWriter::Close(char bracket) {
  text_ += bracket;
  needComma_ = true;
  return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
  String(key);
  text_ += ':';
  needComma_ = false;  // the value follows without a comma
  return *this;
}

TJsonWriter& TJsonWriter::String(std::string_view value) {
  BeforeValue();
  text_ += '"';
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (byte < 0x20) {
      constexpr char Hex[] = "0123456789abcdef";
      text_ += "\\u00";
      text_ += Hex[byte >> 4];
      text_ += Hex[byte & 15];
    } else {
      text_ += c;  // UTF-8 bytes pass through unchanged
    }
  }
  text_ += '"';
  return *this;
}

TJsonWriter& TJsonWriter::Int(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

TJsonWriter& TJsonWriter::Fixed(double value, int decimals) {
  BeforeValue();
  // Integers only, as the copied texts are written: no printf's float code
  // in the module. Far beyond any number of a record, or NaN, reads as 0.
  const std::string digits = core::FixedDecimals(value, decimals, '.');
  text_ += digits.empty() ? "0" : digits;
  return *this;
}

TJsonWriter& TJsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

TJsonWriter& TJsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

}  // namespace platform::web
