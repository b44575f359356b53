// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/gitter.h"

namespace core {

namespace {

// 32-bit arithmetic done on unsigned values: for every grating the programs
// build the results are the plain signed ones; an index far outside the
// grating wraps around instead of overflowing.
std::int32_t Offset(const TGitter& grating, std::int32_t index) {
  const auto s = static_cast<std::uint32_t>(grating.Spacing);
  const auto h = static_cast<std::uint32_t>(grating.RowCount / 2);
  return static_cast<std::int32_t>(s * h - s * (static_cast<std::uint32_t>(index) - 1u));
}

std::int32_t Add(std::int32_t base, std::int32_t offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) +
                                   static_cast<std::uint32_t>(offset));
}

}  // namespace

TPoint ElementPosition(const TGitter& grating, std::int32_t i) {
  return {grating.X, Add(grating.Y, Offset(grating, i))};
}

TPoint ElementPosition(const TGitter& grating, std::int32_t row, std::int32_t column) {
  return {Add(grating.X, Offset(grating, column)), Add(grating.Y, Offset(grating, row))};
}

}  // namespace core
