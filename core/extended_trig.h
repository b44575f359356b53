// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>

#include "core/extended.h"

namespace core {

struct TCosSin {
  Extended Cos, Sin;
};

// cos and sin of `radians`, the extended value that a pointer computes for an
// angle of `degrees` whole degrees: (2 * degrees * Pi) * OneOver360. It lies
// within about 2^-36 of the true degrees * pi / 180 for |degrees| < 2^31.
// Integer arithmetic only: the same result on every processor, accurate to
// about 2^-60 (far closer than any pointer length needs, see PointerEnd).
TCosSin CosSinOfDegrees(Extended radians, std::int64_t degrees);

}  // namespace core
