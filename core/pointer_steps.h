#pragma once

#include <cstdint>

#include "platform/tpoint.h"

namespace core {

// PointerEnd through a table of steps for the pointer lengths the programs
// use (50, 16 and 6), filled from PointerEnd itself. For these lengths
// L*cos and L*sin of a whole degree never come closer than 0.0009 to a half,
// so a step depends only on the angle modulo 360 and the table gives exactly
// PointerEnd's result. Other lengths go to PointerEnd directly.
platform::TPoint NextPointerEnd(platform::TPoint start, std::int32_t length, std::int32_t angle);

}  // namespace core
