// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace core {

// Writes a number by rounding it to whole units of the last place and inserting the separator: at
// 2 places 0.05 scales to 5.5, is cut to 5, padded to 005 and becomes 0.05.
std::string FixedDecimals(double value, int decimals, char separator) {
  decimals = std::clamp(decimals, 0, 9);
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale = scale * 10;
  const double scaled = std::fabs(value) * scale + 0.5;
  // Negated so that NaN, which fails every comparison, is turned away before the cast.
  if (!(scaled < 9.0e18)) return {};
  const auto units = static_cast<std::uint64_t>(scaled);
  std::string digits = std::to_string(units);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, 1, separator);
  // A value that rounds to zero units, such as -0.001 at 2 places, gets no minus sign.
  return value < 0 && units != 0 ? "-" + digits : digits;
}

}  // namespace core
