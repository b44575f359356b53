// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <array>
#include <cstdint>

#include "core/extended.h"

namespace core {

// The 6-byte real: byte 0 the exponent biased by 129 (0 means zero), bytes
// 1..5 the 39 fraction bits below a hidden 1, least significant byte first,
// and the sign in the top bit of byte 5. 40 significant bits, no infinities,
// no NaN, no subnormals.
class Real6 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr Real6() = default;
  static constexpr Real6 FromBytes(const Bytes& bytes) {
    Real6 r;
    r.bytes_ = bytes;
    return r;
  }
  // Keeps the top 40 significand bits, rounding half away from zero; a value
  // below the smallest exponent becomes 0. Beyond the largest exponent the
  // value saturates at the largest magnitude (no caller comes near it).
  static Real6 FromExtended(Extended value);
  // Exact.
  Extended ToExtended() const;

  const Bytes& GetBytes() const { return bytes_; }

 private:
  Bytes bytes_{};
};

static_assert(sizeof(Real6) == 6);

}  // namespace core
