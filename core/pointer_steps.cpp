#include "core/pointer_steps.h"

#include <array>
#include <limits>

#include "core/phasor.h"

namespace core {
namespace {

struct TStepTable {
  std::int32_t Length;
  std::array<TPoint, 360> Steps;  // PointerEnd((0, 0), Length, angle)
};

TStepTable MakeTable(std::int32_t length) {
  TStepTable table{length, {}};
  for (std::int32_t angle = 0; angle < 360; ++angle) table.Steps[angle] = PointerEnd({0, 0}, length, angle);
  return table;
}

const TStepTable* TableFor(std::int32_t length) {
  static const std::array<TStepTable, 3> tables{MakeTable(6), MakeTable(16), MakeTable(50)};
  switch (length) {
    case 6: return &tables[0];
    case 16: return &tables[1];
    case 50: return &tables[2];
    default: return nullptr;
  }
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  constexpr std::int64_t Lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t Hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(sum < Lo ? Lo : (sum > Hi ? Hi : sum));
}

}  // namespace

TPoint NextPointerEnd(TPoint start, std::int32_t length, std::int32_t angle) {
  const TStepTable* table = TableFor(length);
  if (table == nullptr) return PointerEnd(start, length, angle);
  std::int32_t reduced = angle % 360;
  if (reduced < 0) reduced += 360;
  const TPoint step = table->Steps[reduced];
  // The same saturation as PointerEnd; step.Y already carries the minus.
  return {SaturatingAdd(start.X, step.X), SaturatingAdd(start.Y, step.Y)};
}

}  // namespace core
