// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/intensity_map.h"

#include <algorithm>

#include "core/intensity_rows.h"
#include "core/intensity_shade.h"
#include "core/leg_table.h"

namespace core {

namespace intensity_map {

// Above this many entries the leg table would cost more memory than it is
// worth (a grating far off the drawing): the full pass then works every
// pointer out from its distance.
constexpr std::int64_t MaxTableEntries = std::int64_t{1} << 22;

// Coarse: the coarse picture, each pointer worked out from its distance.
// CoarseTables: the coarse tables are filled. TableCoarse: the coarse
// picture from them. Table: the full leg table is filled. Full: the map
// row by row, from the full table where there is one.
enum class TPass : std::uint8_t { Coarse, CoarseTables, TableCoarse, Table, Full, Done };

// x mod n in [0, n).
std::int32_t Residue(std::int32_t x, std::int32_t n) {
  const std::int32_t r = x % n;
  return r < 0 ? r + n : r;
}

}  // namespace intensity_map

// e^(i phi) of a path S -> E_k -> p is the first leg's pointer (fixed per
// element) times the second's, which depends only on the offset p - E_k and
// comes from a leg table: one complex product and sum per path.
//
// The coarse picture sees only pixels whose x and y are multiples of
// CoarseStep. The offsets from the elements that lie alike modulo
// CoarseStep (all of a lattice of spacing 8) step by CoarseStep too, so one
// small table of those offsets serves them all: a 64th of the full table.
struct TIntensityMap::TWork {
  TWork(const TProgramDescription& program, const TGitter& grating, TPoint source)
      : InverseWavelength(program.InverseWavelength),
        IsLattice(program.IsLattice),
        Grating(grating),
        Source(source),
        Paths(program, grating, source) {}

  // What the map was started for.
  Extended InverseWavelength;
  bool IsLattice;
  TGitter Grating;
  TPoint Source;

  TPlanePaths Paths;
  std::vector<TLegTable> CoarseTables;       // one per class of elements alike modulo CoarseStep
  std::vector<std::uint32_t> CoarseTableOf;  // per element (chain order): its class's table
  std::size_t CoarseTablesFilled = 0;
  TLegTable Table;        // the full pass's; planned once that pass is near
  bool UseTable = false;  // whether the full table fits
  bool CoarseDone = false;
  intensity_map::TPass Pass = intensity_map::TPass::Coarse;
  std::int32_t NextRow = 0;          // of the coarse or the full pass
  std::vector<double> SumRe, SumIm;  // one row's sums

  // Plans the coarse tables where they cost less than working the coarse
  // pointers out one by one; false where they do not.
  bool PlanCoarseTables(std::int32_t width, std::int32_t height, std::int64_t blocks);
};

bool TIntensityMap::TWork::PlanCoarseTables(std::int32_t width, std::int32_t height,
                                            std::int64_t blocks) {
  constexpr std::int32_t S = CoarseStep;
  std::vector<std::vector<TPoint>> classes;
  std::int32_t classOfResidue[S * S];
  std::fill(std::begin(classOfResidue), std::end(classOfResidue), -1);
  for (const TPoint& e : Paths.Elements) {
    const std::int32_t residue =
        intensity_map::Residue(e.Y, S) * S + intensity_map::Residue(e.X, S);
    if (classOfResidue[residue] < 0) {
      classOfResidue[residue] = static_cast<std::int32_t>(classes.size());
      classes.emplace_back();
    }
    classes[static_cast<std::size_t>(classOfResidue[residue])].push_back(e);
    CoarseTableOf.push_back(static_cast<std::uint32_t>(classOfResidue[residue]));
  }
  std::int64_t entries = 0;
  for (const auto& members : classes)
    entries = std::min(entries + TLegTable::EntriesFor(members, width, height, S),
                       intensity_map::MaxTableEntries + 1);
  const std::int64_t direct = blocks * Paths.Count() * PointerCost;
  if (entries > intensity_map::MaxTableEntries ||
      entries * PointerCost + blocks * Paths.Count() >= direct)
    return false;
  CoarseTables.resize(classes.size());
  for (std::size_t c = 0; c < classes.size(); ++c)
    CoarseTables[c].Plan(classes[c], width, height, Paths.InverseWavelength,
                         intensity_map::MaxTableEntries, S);
  return true;
}

TIntensityMap::TIntensityMap() = default;
TIntensityMap::~TIntensityMap() = default;
TIntensityMap::TIntensityMap(TIntensityMap&&) noexcept = default;
TIntensityMap& TIntensityMap::operator=(TIntensityMap&&) noexcept = default;

void TIntensityMap::Start(const TProgramDescription& program, const TGitter& grating, TPoint source,
                          std::int32_t width, std::int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  const auto pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  intensities_.assign(pixels, 0.0);
  shades_.assign(pixels, IntensityShade(0.0));
  changed_.clear();
  work_ = std::make_unique<TWork>(program, grating, source);
  TWork& w = *work_;
  if (pixels == 0) {
    w.Pass = intensity_map::TPass::Done;
    return;
  }
  w.UseTable =
      TLegTable::EntriesFor(w.Paths.Elements, width_, height_, 1) <= intensity_map::MaxTableEntries;
  w.SumRe.resize(static_cast<std::size_t>(width_));
  w.SumIm.resize(static_cast<std::size_t>(width_));
  const std::int64_t blocks = std::int64_t{(width_ + CoarseStep - 1) / CoarseStep} *
                              ((height_ + CoarseStep - 1) / CoarseStep);
  if (w.PlanCoarseTables(width_, height_, blocks)) w.Pass = intensity_map::TPass::CoarseTables;
}

bool TIntensityMap::Matches(const TProgramDescription& program, const TGitter& grating,
                            TPoint source, std::int32_t width, std::int32_t height) const {
  return work_ && work_->InverseWavelength == program.InverseWavelength &&
         work_->IsLattice == program.IsLattice && work_->Grating == grating &&
         work_->Source == source && width_ == std::max(width, 0) && height_ == std::max(height, 0);
}

std::int32_t TIntensityMap::Level() const {
  if (!work_) return 0;
  if (work_->Pass == intensity_map::TPass::Done) return 2;
  return work_->CoarseDone ? 1 : 0;
}

bool TIntensityMap::Step(std::int64_t budget) {
  changed_.clear();
  if (!work_) return false;
  std::int64_t spent = 0;
  do {
    switch (work_->Pass) {
      case intensity_map::TPass::Coarse:
      case intensity_map::TPass::TableCoarse:
        spent += CoarseRow();
        if (work_->CoarseDone) return false;  // shown before the full pass begins
        break;
      case intensity_map::TPass::CoarseTables:
        spent += CoarseTableRow();
        break;
      case intensity_map::TPass::Table:
        spent += TableRow();
        break;
      case intensity_map::TPass::Full:
        spent += FullRow();
        break;
      case intensity_map::TPass::Done:
        return true;
    }
  } while (spent < budget);
  return Complete();
}

void TIntensityMap::SetPixel(std::int32_t x, std::int32_t y, double intensity) {
  const std::size_t i =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  intensities_[i] = intensity;
  shades_[i] = IntensityShade(intensity);
}

// Rows of one step are one rectangle while they follow each other.
void TIntensityMap::NoteChanged(const TRect& rect) {
  if (!changed_.empty()) {
    TRect& last = changed_.back();
    if (last.Left == rect.Left && last.Right == rect.Right && last.Bottom == rect.Top) {
      last.Bottom = rect.Bottom;
      return;
    }
  }
  changed_.push_back(rect);
}

// The coarse row's intensities at x = 0, CoarseStep, ... from the coarse
// tables, into SumRe and SumIm's first entries.
void TIntensityMap::CoarseSumsFromTables(std::int32_t top) {
  TWork& w = *work_;
  const std::int32_t columns = (width_ + CoarseStep - 1) / CoarseStep;
  std::fill_n(w.SumRe.begin(), columns, 0.0);
  std::fill_n(w.SumIm.begin(), columns, 0.0);
  for (std::size_t k = 0; k < w.Paths.Elements.size(); ++k) {
    const TLegTable& table = w.CoarseTables[w.CoarseTableOf[k]];
    const std::size_t start = table.IndexOf(w.Paths.Elements[k], 0, top);
    AddRowOfPointers(w.Paths.SourceLegs[k], table.Re() + start, table.Im() + start, w.SumRe.data(),
                     w.SumIm.data(), columns);
  }
}

std::int64_t TIntensityMap::CoarseRow() {
  TWork& w = *work_;
  const bool fromTables = w.Pass == intensity_map::TPass::TableCoarse;
  const std::int32_t top = w.NextRow * CoarseStep;
  const std::int32_t bottom = std::min(top + CoarseStep, height_);
  if (fromTables) CoarseSumsFromTables(top);
  std::int64_t cost = 0;
  for (std::int32_t left = 0; left < width_; left += CoarseStep) {
    const auto column = static_cast<std::size_t>(left / CoarseStep);
    const double intensity =
        fromTables ? ShareOfResultant({w.SumRe[column], w.SumIm[column]}, w.Paths.Count())
                   : w.Paths.RelativeIntensityAt(left, top);
    const std::uint32_t shade = IntensityShade(intensity);
    const std::int32_t right = std::min(left + CoarseStep, width_);
    for (std::int32_t y = top; y < bottom; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
      std::fill(intensities_.begin() + static_cast<std::ptrdiff_t>(row + left),
                intensities_.begin() + static_cast<std::ptrdiff_t>(row + right), intensity);
      std::fill(shades_.begin() + static_cast<std::ptrdiff_t>(row + left),
                shades_.begin() + static_cast<std::ptrdiff_t>(row + right), shade);
    }
    cost += (fromTables ? 1 : PointerCost) * w.Paths.Count() + CoarseStep * CoarseStep;
  }
  NoteChanged({0, top, width_, bottom});
  ++w.NextRow;
  if (bottom >= height_) FinishCoarse();
  return cost;
}

void TIntensityMap::FinishCoarse() {
  TWork& w = *work_;
  w.NextRow = 0;
  w.CoarseDone = true;
  std::vector<TLegTable>().swap(w.CoarseTables);  // no longer needed
  w.Pass = intensity_map::TPass::Full;
  if (w.UseTable && w.Table.Plan(w.Paths.Elements, width_, height_, w.Paths.InverseWavelength,
                                 intensity_map::MaxTableEntries))
    w.Pass = intensity_map::TPass::Table;
  else
    w.UseTable = false;
}

std::int64_t TIntensityMap::CoarseTableRow() {
  TWork& w = *work_;
  TLegTable& table = w.CoarseTables[w.CoarseTablesFilled];
  const std::int64_t cost = PointerCost * table.FillNextRow() + table.Width() / 4;
  if (table.IsFilled() && ++w.CoarseTablesFilled == w.CoarseTables.size())
    w.Pass = intensity_map::TPass::TableCoarse;
  return cost;
}

std::int64_t TIntensityMap::TableRow() {
  TWork& w = *work_;
  const std::int64_t cost = PointerCost * w.Table.FillNextRow() + w.Table.Width() / 4;
  if (w.Table.IsFilled()) w.Pass = intensity_map::TPass::Full;
  return cost;
}

std::int64_t TIntensityMap::FullRow() {
  TWork& w = *work_;
  const std::int32_t y = w.NextRow;
  const std::int32_t n = w.Paths.Count();
  if (w.UseTable) {
    std::fill(w.SumRe.begin(), w.SumRe.end(), 0.0);
    std::fill(w.SumIm.begin(), w.SumIm.end(), 0.0);
    for (std::size_t k = 0; k < w.Paths.Elements.size(); ++k) {
      const std::size_t start = w.Table.IndexOf(w.Paths.Elements[k], 0, y);
      AddRowOfPointers(w.Paths.SourceLegs[k], w.Table.Re() + start, w.Table.Im() + start,
                       w.SumRe.data(), w.SumIm.data(), width_);
    }
    for (std::int32_t x = 0; x < width_; ++x) {
      const auto i = static_cast<std::size_t>(x);
      SetPixel(x, y, ShareOfResultant({w.SumRe[i], w.SumIm[i]}, n));
    }
  } else {
    for (std::int32_t x = 0; x < width_; ++x) SetPixel(x, y, w.Paths.RelativeIntensityAt(x, y));
  }
  NoteChanged({0, y, width_, y + 1});
  if (++w.NextRow == height_) {
    w.Pass = intensity_map::TPass::Done;
    w.Table.Release();  // no longer needed
  }
  return (w.UseTable ? 1 : PointerCost) * std::int64_t{width_} * n;
}

}  // namespace core
