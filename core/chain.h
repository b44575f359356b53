// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/gitter.h"
#include "core/program.h"

namespace core {

// Phases computed afresh with PathPhase, in chain order.
std::vector<std::int32_t> ComputeChainPhases(const TProgramDescription& program,
                                             const TGitter& grating, TPoint source, TPoint target);

// The path phases of a chain, in chain order, remembered for the last few
// (source, target, grating, wavelength) combinations of one program's scene.
// Phases depend only on those, so an entry is valid exactly while its key
// matches: moving the source, a target or the grating, or another
// wavelength, needs no invalidation.
class TChainPhaseCache {
 public:
  const std::vector<std::int32_t>& Phases(const TProgramDescription& program,
                                          const TGitter& grating, TPoint source, TPoint target);

 private:
  struct TEntry {
    TGitter Grating;
    Extended InverseWavelength;
    TPoint Source;
    TPoint Target;
    std::uint64_t LastUse = 0;
    bool Valid = false;
    std::vector<std::int32_t> Phases;
  };
  static constexpr std::size_t EntryCount = 22;  // two per slot: before and after an edit

  std::array<TEntry, EntryCount> entries_{};
  std::uint64_t clock_ = 0;
};

}  // namespace core
