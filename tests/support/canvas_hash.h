// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/canvas/canvas.h"

namespace testsupport {

constexpr std::uint64_t FnvOffset = 0xCBF29CE484222325ULL;

// FNV-1a 64 over the bytes, continuing from `hash`.
inline std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash = FnvOffset) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ULL;
  return hash;
}

// The canvas's size and every pixel, each 32-bit word least significant byte
// first whatever the target's byte order: equal hashes, equal pictures.
inline std::uint64_t CanvasHash(const platform::TCanvas& canvas) {
  std::uint64_t hash = FnvOffset;
  const auto add = [&hash](std::uint32_t word) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
        static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    hash = Fnv1a(bytes, 4, hash);
  };
  add(static_cast<std::uint32_t>(canvas.Width()));
  add(static_cast<std::uint32_t>(canvas.Height()));
  const std::size_t count =
      static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height());
  for (std::size_t i = 0; i < count; ++i) add(canvas.Bits()[i]);
  return hash;
}

}  // namespace testsupport
