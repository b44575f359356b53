#include "core/phasor.h"

#include <cmath>
#include <cstdlib>

#include "core/real6.h"

namespace core {

Extended Distance(TPoint a, TPoint b) {
  // 64-bit differences and squares: for window coordinates dx^2 + dy^2 fits
  // 32 bits and the sum below is exact; far off it stays free of overflow.
  const std::uint64_t dx = std::llabs(std::int64_t{b.X} - a.X);
  const std::uint64_t dy = std::llabs(std::int64_t{b.Y} - a.Y);
  const Extended n = static_cast<Extended>(dx * dx) + static_cast<Extended>(dy * dy);
  return Real6::FromExtended(std::sqrt(n)).ToExtended();
}

std::int32_t PathPhase(TPoint source, TPoint element, TPoint target, Extended inverseWavelength) {
  const Extended d1 = Distance(source, element);
  const Extended d2 = Distance(element, target);
  const Extended s = Real6::FromExtended(d1 + d2).ToExtended();
  Extended p = s * 360;
  p = p * inverseWavelength;
  return RoundToInt(p);
}

TPoint PointerEnd(TPoint start, std::int32_t length, std::int32_t angle) {
  const std::int64_t t = std::int64_t{2} * angle;  // 64-bit: no overflow for any angle
  const Extended a = (static_cast<Extended>(t) * Pi) * OneOver360;
  const std::int32_t stepX = RoundToInt(std::cos(a) * length);
  const std::int32_t stepY = RoundToInt(std::sin(a) * length);
  return {SaturateToInt32(std::int64_t{start.X} + stepX),
          SaturateToInt32(std::int64_t{start.Y} - stepY)};
}

}  // namespace core
