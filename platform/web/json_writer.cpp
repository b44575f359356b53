// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/json_writer.h"

#include <cmath>
#include <cstdio>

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
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      text_ += escaped;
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
  if (!std::isfinite(value)) value = 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  text_ += buffer;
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
