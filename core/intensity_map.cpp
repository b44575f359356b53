// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/intensity_map.h"

#include <algorithm>
#include <cmath>

#include "core/intensity_rows.h"
#include "core/intensity_shade.h"

namespace core {

namespace intensity_map {

// Above this many entries the pointer table would cost more memory than it
// is worth (a grating far off the drawing): the full pass then works every
// pointer out from its distance.
constexpr std::int64_t MaxTableEntries = std::int64_t{1} << 22;

enum class TPass : std::uint8_t { Coarse, Table, Full, Done };

}  // namespace intensity_map

// e^(i phi) of a path S -> E_k -> p splits into the first leg's pointer
// (fixed per element) times the second's, which depends only on the offset
// p - E_k. The table holds that second pointer for every offset the drawing
// needs, so the full pass is one complex product and sum per path.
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
  intensity_map::TPass Pass = intensity_map::TPass::Coarse;
  std::int32_t NextRow = 0;  // of the pass: block row, table row or pixel row

  // Table of second-leg pointers: entry (u, v) for the offset p - E = (u, v),
  // u in [UMin, UMin + TableWidth), v in [VMin, VMin + TableHeight).
  bool UseTable = false;
  std::int64_t UMin = 0, VMin = 0;
  std::int32_t TableWidth = 0, TableHeight = 0;
  std::vector<double> TableRe, TableIm;
  std::vector<double> SumRe, SumIm;  // one row's sums

  void PlanTable(std::int32_t width, std::int32_t height);
};

void TIntensityMap::TWork::PlanTable(std::int32_t width, std::int32_t height) {
  if (Paths.Elements.empty()) return;
  std::int64_t xMin = Paths.Elements[0].X, xMax = xMin;
  std::int64_t yMin = Paths.Elements[0].Y, yMax = yMin;
  for (const TPoint& e : Paths.Elements) {
    xMin = std::min<std::int64_t>(xMin, e.X);
    xMax = std::max<std::int64_t>(xMax, e.X);
    yMin = std::min<std::int64_t>(yMin, e.Y);
    yMax = std::max<std::int64_t>(yMax, e.Y);
  }
  const std::int64_t tableWidth = width + (xMax - xMin);
  const std::int64_t tableHeight = height + (yMax - yMin);
  if (tableWidth * tableHeight > intensity_map::MaxTableEntries) return;
  UseTable = true;
  UMin = -xMax;
  VMin = -yMax;
  TableWidth = static_cast<std::int32_t>(tableWidth);
  TableHeight = static_cast<std::int32_t>(tableHeight);
  const auto entries = static_cast<std::size_t>(tableWidth * tableHeight);
  TableRe.resize(entries);
  TableIm.resize(entries);
  SumRe.resize(static_cast<std::size_t>(width));
  SumIm.resize(static_cast<std::size_t>(width));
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
  if (pixels == 0) work_->Pass = intensity_map::TPass::Done;
}

bool TIntensityMap::Matches(const TProgramDescription& program, const TGitter& grating,
                            TPoint source, std::int32_t width, std::int32_t height) const {
  return work_ && work_->InverseWavelength == program.InverseWavelength &&
         work_->IsLattice == program.IsLattice && work_->Grating == grating &&
         work_->Source == source && width_ == std::max(width, 0) && height_ == std::max(height, 0);
}

std::int32_t TIntensityMap::Level() const {
  if (!work_) return 0;
  switch (work_->Pass) {
    case intensity_map::TPass::Coarse:
      return 0;
    case intensity_map::TPass::Done:
      return 2;
    default:
      return 1;
  }
}

bool TIntensityMap::Step(std::int64_t budget) {
  changed_.clear();
  if (!work_) return false;
  std::int64_t spent = 0;
  do {
    switch (work_->Pass) {
      case intensity_map::TPass::Coarse:
        spent += CoarseRow();
        if (work_->Pass != intensity_map::TPass::Coarse) return false;  // show it first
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

std::int64_t TIntensityMap::CoarseRow() {
  const std::int32_t top = work_->NextRow * CoarseStep;
  const std::int32_t bottom = std::min(top + CoarseStep, height_);
  std::int64_t cost = 0;
  for (std::int32_t left = 0; left < width_; left += CoarseStep) {
    const double intensity = work_->Paths.RelativeIntensityAt(left, top);
    const std::int32_t right = std::min(left + CoarseStep, width_);
    for (std::int32_t y = top; y < bottom; ++y)
      for (std::int32_t x = left; x < right; ++x) SetPixel(x, y, intensity);
    cost += PointerCost * work_->Paths.Count() + 1;
  }
  NoteChanged({0, top, width_, bottom});
  ++work_->NextRow;
  if (bottom >= height_) {
    work_->NextRow = 0;
    work_->PlanTable(width_, height_);
    work_->Pass = work_->UseTable ? intensity_map::TPass::Table : intensity_map::TPass::Full;
  }
  return cost;
}

std::int64_t TIntensityMap::TableRow() {
  TWork& w = *work_;
  const double v = static_cast<double>(w.VMin + w.NextRow);
  const std::size_t base =
      static_cast<std::size_t>(w.NextRow) * static_cast<std::size_t>(w.TableWidth);
  for (std::int32_t i = 0; i < w.TableWidth; ++i) {
    const double u = static_cast<double>(w.UMin + i);
    const TUnitPhasor pointer =
        UnitPhasorOfTurns(std::sqrt(u * u + v * v) * w.Paths.InverseWavelength);
    w.TableRe[base + static_cast<std::size_t>(i)] = pointer.Re;
    w.TableIm[base + static_cast<std::size_t>(i)] = pointer.Im;
  }
  if (++w.NextRow == w.TableHeight) {
    w.NextRow = 0;
    w.Pass = intensity_map::TPass::Full;
  }
  return PointerCost * w.TableWidth;
}

std::int64_t TIntensityMap::FullRow() {
  TWork& w = *work_;
  const std::int32_t y = w.NextRow;
  const std::int32_t n = w.Paths.Count();
  if (w.UseTable) {
    std::fill(w.SumRe.begin(), w.SumRe.end(), 0.0);
    std::fill(w.SumIm.begin(), w.SumIm.end(), 0.0);
    for (std::int32_t k = 0; k < n; ++k) {
      const TPoint e = w.Paths.Elements[static_cast<std::size_t>(k)];
      // Entry of pixel (0, y): offset (-e.X, y - e.Y).
      const std::int64_t row = std::int64_t{y} - e.Y - w.VMin;
      const std::int64_t column = std::int64_t{0} - e.X - w.UMin;
      const std::size_t start = static_cast<std::size_t>(row * w.TableWidth + column);
      AddRowOfPointers(w.Paths.SourceLegs[static_cast<std::size_t>(k)], w.TableRe.data() + start,
                       w.TableIm.data() + start, w.SumRe.data(), w.SumIm.data(), width_);
    }
    for (std::int32_t x = 0; x < width_; ++x)
      SetPixel(
          x, y,
          ShareOfResultant(
              {w.SumRe[static_cast<std::size_t>(x)], w.SumIm[static_cast<std::size_t>(x)]}, n));
  } else {
    for (std::int32_t x = 0; x < width_; ++x) SetPixel(x, y, w.Paths.RelativeIntensityAt(x, y));
  }
  NoteChanged({0, y, width_, y + 1});
  if (++w.NextRow == height_) {
    w.Pass = intensity_map::TPass::Done;
    std::vector<double>().swap(w.TableRe);  // the table is no longer needed
    std::vector<double>().swap(w.TableIm);
  }
  return w.UseTable ? std::int64_t{width_} * n : PointerCost * width_ * std::int64_t{n};
}

}  // namespace core
