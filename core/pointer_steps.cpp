// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/pointer_steps.h"

#include <array>
#include <memory>

#include "core/experiment.h"
#include "core/extended_trig.h"

namespace core {
namespace {

// True when length * cos and length * sin of every whole degree lie more
// than 2^-20 away from a half. The a that PointerEnd computes for angle
// + 360 k differs from the one for angle by far less than 2^-20 / length
// (within 2^-36 of the exact radians, CosSinOfDegrees within 2^-60), so the
// rounded steps are the same for every turn: the table is exact. Lengths
// with a tie fail: an odd length at 30 and 60 degrees, length * 1/2.
bool StaysClearOfHalves(std::int32_t length) {
  const Extended limit = OneHalf - Extended{1} / Extended{1 << 20};
  for (std::int32_t degree = 0; degree < 360; ++degree) {
    const Extended a = (Extended{std::int64_t{2} * degree} * Pi) * OneOver360;
    const TCosSin cs = CosSinOfDegrees(a, degree);
    for (const Extended step : {cs.Cos * length, cs.Sin * length}) {
      const Extended off = step - Extended{RoundToInt(step)};
      if (off > limit || off < -limit) return false;
    }
  }
  return true;
}

// Tables for the other chain lengths an arrangement gives, made on first use.
const TPointerSteps* OtherLength(std::int32_t length) {
  static std::array<std::unique_ptr<const TPointerSteps>, MaxTargetLength + 1> tables;
  static std::array<bool, MaxTargetLength + 1> looked{};
  if (length < 1 || length > MaxTargetLength) return nullptr;
  const auto i = static_cast<std::size_t>(length);
  if (!looked[i]) {
    looked[i] = true;
    if (StaysClearOfHalves(length)) tables[i] = TPointerSteps::Make(length);
  }
  return tables[i].get();
}

}  // namespace

TPointerSteps::TPointerSteps(std::int32_t length) {
  for (std::int32_t angle = 0; angle < 360; ++angle)
    steps_[static_cast<std::size_t>(angle)] = PointerEnd({0, 0}, length, angle);
}

std::unique_ptr<const TPointerSteps> TPointerSteps::Make(std::int32_t length) {
  return std::unique_ptr<const TPointerSteps>(new TPointerSteps(length));
}

const TPointerSteps* TPointerSteps::For(std::int32_t length) {
  static const TPointerSteps six(6), sixteen(16), fifty(50);
  switch (length) {
    case 6:
      return &six;
    case 16:
      return &sixteen;
    case 50:
      return &fifty;
    default:
      return OtherLength(length);
  }
}

}  // namespace core
