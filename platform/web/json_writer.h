// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::web {

// A minimal JSON writer for the records the page reads: objects, arrays,
// strings (UTF-8 passed through, control characters escaped), integers and
// booleans. Commas are placed by the writer, so callers only nest.
class TJsonWriter {
 public:
  TJsonWriter& BeginObject() { return Open('{'); }
  TJsonWriter& EndObject() { return Close('}'); }
  TJsonWriter& BeginArray() { return Open('['); }
  TJsonWriter& EndArray() { return Close(']'); }
  TJsonWriter& Key(std::string_view key);
  TJsonWriter& String(std::string_view value);
  TJsonWriter& Int(std::int64_t value);
  // A number with `decimals` digits after the point (NaN and infinities as 0).
  TJsonWriter& Fixed(double value, int decimals);
  TJsonWriter& Bool(bool value);
  TJsonWriter& Null();

  const std::string& Text() const { return text_; }

 private:
  TJsonWriter& Open(char bracket);
  TJsonWriter& Close(char bracket);
  void BeforeValue();

  std::string text_;
  bool needComma_ = false;
};

}  // namespace platform::web
