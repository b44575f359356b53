#include "core/extended.h"

#include <cmath>

namespace core {

std::int32_t RoundToInt(Extended value) {
  if (std::isnan(value)) return 0;
  constexpr Extended Lo = std::numeric_limits<std::int32_t>::min();
  constexpr Extended Hi = std::numeric_limits<std::int32_t>::max();
  if (value <= Lo) return std::numeric_limits<std::int32_t>::min();
  if (value >= Hi) return std::numeric_limits<std::int32_t>::max();
  const Extended below = std::floor(value);
  const Extended fraction = value - below;  // exact for |value| < 2^31
  auto result = static_cast<std::int64_t>(below);
  if (fraction > 0.5L || (fraction == 0.5L && (result & 1) != 0)) ++result;
  return static_cast<std::int32_t>(result);
}

}  // namespace core
