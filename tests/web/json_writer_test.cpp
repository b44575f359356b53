// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's records: numbers written with integers only, control
// characters escaped, so that JSON.parse reads what the module meant.
#include "platform/web/json_writer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::web::TJsonWriter;

TEST(JsonWriter, FixedNumbersAndEscapes) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  TJsonWriter json;
  json.BeginArray().Fixed(0.04995, 4).Fixed(-2.5, 0).Fixed(-0.00004, 4).Fixed(1e300, 2);
  json.Fixed(std::numeric_limits<double>::quiet_NaN(), 1).Fixed(-Inf, 1).Fixed(12.5, 1);
  json.String(std::string_view("a\x01\x1f\"\\\xc3\xa4", 7)).EndArray();
  EXPECT_EQ(json.Text(), "[0.0500,-3,0.0000,0,0,0,12.5,\"a\\u0001\\u001f\\\"\\\\\xc3\xa4\"]");
}

}  // namespace
