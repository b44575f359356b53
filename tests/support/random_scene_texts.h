// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

// Scene texts as a random session hands them to a window: valid ones whose
// points are often at the ends of the 32-bit range, the same mangled, and
// the forms they arrive in from a clipboard (a page address, %-escapes,
// blanks and line breaks around).

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/scene_text.h"

namespace testsupport {

class TRandomSceneTexts {
 public:
  explicit TRandomSceneTexts(std::mt19937& random) : random_(random) {}

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  // A coordinate: on a drawing of the given extent and around it, or within
  // ten of either end of the 32-bit range (where one step of ten overflows).
  std::int32_t Coordinate(std::int32_t extent) {
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    switch (Pick(0, 3)) {
      case 0:
        return Min + Pick(0, 9);
      case 1:
        return Max - Pick(0, 9);
      default:
        return Pick(-30, extent + 30);
    }
  }

  core::TSceneRecord Record(std::int32_t width, std::int32_t height) {
    core::TSceneRecord record;
    if (Pick(0, 3) != 0) record.Source = core::TPoint{Coordinate(width), Coordinate(height)};
    for (int n = Pick(0, core::TargetSlotCount); n > 0; --n)
      record.Targets.push_back({Coordinate(width), Coordinate(height)});
    return record;
  }

  // Up to three characters replaced, dropped or doubled, from the letters
  // of the format and some that never belong in it.
  std::string Mangled(std::string text) {
    static const std::string alphabet = "qQzZvVbrisel0123456789:,-+#%.\x7F\xC3\xA4 \t\n";
    for (int edits = Pick(1, 3); edits > 0 && !text.empty(); --edits) {
      const auto at = static_cast<std::size_t>(Pick(0, static_cast<int>(text.size()) - 1));
      const char other = alphabet[static_cast<std::size_t>(Pick(0, int(alphabet.size()) - 1))];
      switch (Pick(0, 2)) {
        case 0:
          text[at] = other;
          break;
        case 1:
          text.erase(at, 1);
          break;
        default:
          text.insert(at, 1, other);
      }
    }
    return text;
  }

  // A scene text as a clipboard may hold it: as it is, with blanks around,
  // or in a page address with ':' and ',' written as %3A and %2C.
  std::string AsPasted(const std::string& text) {
    switch (Pick(0, 3)) {
      case 0:
        return "  " + text + "\r\n";
      case 1:
        return "https://schule.example/seite.html#" + text;
      case 2: {
        std::string escaped = "https://schule.example/#";
        for (const char c : text)
          escaped += c == ':' ? "%3A" : c == ',' ? "%2C" : std::string(1, c);
        return escaped;
      }
      default:
        return text;
    }
  }

 private:
  std::mt19937& random_;
};

}  // namespace testsupport
