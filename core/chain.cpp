// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/chain.h"

#include "core/phasor.h"

namespace core {

// Computes the path phases of a target's chain and remembers them, so that a tick with unchanged
// positions need not call PathPhase again. The cache searches its entries for the same key and,
// failing that, recomputes into the entry used longest ago, with clock_ as the measure of age.
std::vector<std::int32_t> ComputeChainPhases(const TProgramDescription& program,
                                             const TGitter& grating, TPoint source, TPoint target) {
  std::vector<std::int32_t> phases;
  ForEachChainElement(program, grating, [&](TPoint element) {
    phases.push_back(PathPhase(source, element, target, program.InverseWavelength));
  });
  return phases;
}

const std::vector<std::int32_t>& TChainPhaseCache::Phases(const TProgramDescription& program,
                                                          const TGitter& grating, TPoint source,
                                                          TPoint target) {
  ++clock_;
  TEntry* oldest = &entries_[0];
  for (TEntry& entry : entries_) {
    if (entry.Valid && entry.Grating == grating && entry.Source == source &&
        entry.Target == target && entry.InverseWavelength == program.InverseWavelength) {
      entry.LastUse = clock_;
      return entry.Phases;
    }
    // Unfilled entries keep LastUse 0 while clock_ is at least 1 here, so they are all used up
    // before a filled one is replaced.
    if (entry.LastUse < oldest->LastUse) oldest = &entry;
  }
  oldest->Grating = grating;
  oldest->InverseWavelength = program.InverseWavelength;
  oldest->Source = source;
  oldest->Target = target;
  oldest->Valid = true;
  oldest->LastUse = clock_;
  oldest->Phases = ComputeChainPhases(program, grating, source, target);
  // The reference points into the entry, and a later miss may overwrite its contents.
  return oldest->Phases;
}

}  // namespace core
