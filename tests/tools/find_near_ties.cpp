// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Scans window paths source -> grating element -> target for phases whose
// exact value lies next to a halfway point k + 1/2, where a double-precision
// shortcut (std::hypot, a double sum and double products) rounds to another
// integer than the extended/Real6 arithmetic. It also reports paths that tell
// two subtler slips from the exact rounding chain: a Real6 sum rounded
// ties-to-even, and the product taken as (s * InverseWavelength) * 360 (no
// path found so far where that order changes the phase).
// The paths pinned in tests/core/phasor_test.cpp come from this scan. Built
// with the tests (target find_near_ties), not part of the test run:
//
//   build/default/tests/find_near_ties brisel|quarnet [sources [clientWidth clientHeight]]
//
// The grating is placed as a scene reset places it for that client size;
// targets run over every pixel of the client area, sources are (100, 100)
// and then a fixed pseudo-random sequence of pixels.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/phasor.h"
#include "tests/support/exact_phase.h"

namespace {

using platform::TPoint;

struct Program {
  const char* name;
  bool quarnet;
  exact::Binary inverseWavelength;
  double doubleInverseWavelength;
};

constexpr Program Brisel{"brisel", false, exact::BriselInverseWavelength, 0.5};
constexpr Program Quarnet{"quarnet", true, exact::QuarnetInverseWavelength, 1.0 / 3.0};

constexpr int FixedBits = 39;  // every Real6 distance >= 1 is an integer times 2^-39
constexpr std::uint64_t Half = std::uint64_t{1} << (FixedBits - 1);
constexpr std::uint64_t FractionMask = (std::uint64_t{1} << FixedBits) - 1;
constexpr double PrefilterWidth = 2e-6;  // in degrees, around k + 1/2

struct Hit {
  TPoint source, element, target;
  exact::Phase phase;
  long double offset = 0;      // p - (floor(p) + 1/2)
  long long shortcut = 0;      // double: hypot, sum, products
  long long noReal6 = 0;       // extended throughout, without the Real6 roundings
  long long sumToEven = 0;     // the Real6 sum rounded ties-to-even
  long long inverseFirst = 0;  // (s * InverseWavelength) * 360
  int core = 0;                // core::PathPhase
};

std::vector<TPoint> GratingElements(const Program& program, int width, int height) {
  const int centreX = width - width / 20;
  const int centreY = program.quarnet ? height / 2 : height / 3;
  const int spacing = program.quarnet ? 8 : 5;
  constexpr int Count = 15;
  constexpr int H = Count / 2;
  std::vector<TPoint> elements;
  for (int row = 1; row <= Count; ++row) {
    const int y = centreY + spacing * H - spacing * (row - 1);
    if (!program.quarnet) {
      elements.push_back({centreX, y});
      continue;
    }
    for (int column = 1; column <= Count; ++column)
      elements.push_back({centreX + spacing * H - spacing * (column - 1), y});
  }
  return elements;
}

// Real6 distance of every square sum up to maxSquares, times 2^39 (exact).
std::vector<std::uint64_t> DistanceTable(std::uint64_t maxSquares) {
  std::vector<std::uint64_t> table(maxSquares + 1);
  for (std::uint64_t n = 1; n <= maxSquares; ++n) {
    const exact::Binary d = exact::ToReal6(exact::SqrtToExtended(n));
    table[n] = static_cast<std::uint64_t>(d.mantissa << (d.exponent + FixedBits));
  }
  return table;
}

// The Real6 rounding of a fixed-point sum (the extended sum is exact here).
std::uint64_t RoundFixedToReal6(std::uint64_t sum) {
  const int drop = std::bit_width(sum) - 40;
  if (drop <= 0) return sum;
  std::uint64_t kept = (sum >> drop) + ((sum >> (drop - 1)) & 1);
  return kept << drop;  // a carry to 2^40 is still exact here
}

long long DoubleShortcut(TPoint s, TPoint e, TPoint t, double inverseWavelength) {
  const double d1 = std::hypot(double(e.X) - s.X, double(e.Y) - s.Y);
  const double d2 = std::hypot(double(t.X) - e.X, double(t.Y) - e.Y);
  return std::llrint((d1 + d2) * 360.0 * inverseWavelength);
}

long long ExtendedWithoutReal6(TPoint s, TPoint e, TPoint t, const Program& program) {
  auto length = [](TPoint a, TPoint b) {
    const long double dx = b.X - a.X, dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
  };
  // x87's 1/3 is the nearest extended value, as core's constant is.
  const long double inverse = program.quarnet ? 1.0L / 3 : 0.5L;
  return std::llrint((length(s, e) + length(e, t)) * 360 * inverse);
}

// The exact chain with one rounding changed.
long long Variant(TPoint s, TPoint e, TPoint t, const Program& program, bool sumToEven,
                  bool inverseFirst) {
  const exact::Binary sum = exact::Add(exact::Distance(s, e), exact::Distance(e, t));
  const exact::Binary length = exact::RoundToBits(exact::ToExtended(sum), 40, !sumToEven);
  const exact::Binary turns360{360, 0};
  const exact::Binary first = inverseFirst ? program.inverseWavelength : turns360;
  const exact::Binary second = inverseFirst ? turns360 : program.inverseWavelength;
  const exact::Binary p =
      exact::ToExtended(exact::Multiply(exact::ToExtended(exact::Multiply(length, first)), second));
  return exact::RoundToInteger(p);
}

Hit Examine(const Program& program, TPoint s, TPoint e, TPoint t) {
  Hit hit{s, e, t, exact::PathPhase(s, e, t, program.inverseWavelength)};
  hit.offset = exact::OffsetFromHalf(hit.phase.unrounded);
  hit.shortcut = DoubleShortcut(s, e, t, program.doubleInverseWavelength);
  hit.noReal6 = ExtendedWithoutReal6(s, e, t, program);
  hit.sumToEven = Variant(s, e, t, program, true, false);
  hit.inverseFirst = Variant(s, e, t, program, false, true);
  hit.core = core::PathPhase(
      s, e, t, program.quarnet ? core::QuarnetInverseWavelength : core::BriselInverseWavelength);
  return hit;
}

// Every target of the client area for one source and element; p * 2^39 is
// S * 180 (Brisel) and close to S * 120 (Quarnet), S the Real6 sum * 2^39.
void ScanTargets(const Program& program, TPoint s, TPoint e, int width, int height,
                 const std::vector<std::uint64_t>& table, std::vector<Hit>& hits) {
  const std::int64_t dx1 = e.X - s.X, dy1 = e.Y - s.Y;
  const std::uint64_t d1 = table[dx1 * dx1 + dy1 * dy1];
  const std::uint64_t factor = program.quarnet ? 120 : 180;
  const auto window = static_cast<std::uint64_t>(PrefilterWidth * double(Half) * 2);
  for (int y = 0; y < height; ++y) {
    const std::int64_t dy = y - e.Y;
    for (int x = 0; x < width; ++x) {
      const std::int64_t dx = x - e.X;
      const std::uint64_t sum = RoundFixedToReal6(d1 + table[dx * dx + dy * dy]);
      const std::uint64_t fraction = (sum * factor) & FractionMask;
      const std::uint64_t distance = fraction > Half ? fraction - Half : Half - fraction;
      if (distance <= window) hits.push_back(Examine(program, s, e, {x, y}));
    }
  }
}

// Exact decimal digits of a binary fraction (truncated after 15 places).
std::string Decimal(exact::Binary x) {
  const int drop = x.exponent < 0 ? -x.exponent : 0;
  const U128 whole = x.exponent < 0 ? x.mantissa >> drop : x.mantissa << x.exponent;
  U128 fraction = x.exponent < 0 ? x.mantissa - (whole << drop) : 0;
  std::string text = std::to_string(static_cast<unsigned long long>(whole)) + ".";
  for (int i = 0; i < 15; ++i) {
    fraction *= 10;
    text += static_cast<char>('0' + static_cast<int>(fraction >> drop));
    fraction &= (U128{1} << drop) - 1;
  }
  return text;
}

void Print(const Program& program, const Hit& h) {
  std::printf(
      "%s {%d,%d} {%d,%d} {%d,%d} p=%s off=%+.3Le exact=%lld double=%lld "
      "ext-no-real6=%lld sum-to-even=%lld inverse-first=%lld core=%d%s\n",
      program.name, h.source.X, h.source.Y, h.element.X, h.element.Y, h.target.X, h.target.Y,
      Decimal(h.phase.unrounded).c_str(), h.offset, static_cast<long long>(h.phase.degrees),
      h.shortcut, h.noReal6, h.sumToEven, h.inverseFirst, h.core,
      h.core == h.phase.degrees ? "" : "  <-- core differs");
}

std::vector<TPoint> Sources(int count, int width, int height) {
  std::vector<TPoint> sources{{100, 100}};
  std::mt19937 generator(20240611);
  std::uniform_int_distribution<int> xs(0, width - 1), ys(0, height - 1);
  while (static_cast<int>(sources.size()) < count)
    sources.push_back({xs(generator), ys(generator)});
  return sources;
}

// Prints the closest `limit` hits that `differs` selects; returns how many there are.
template <typename Predicate>
int Section(const Program& program, const std::vector<Hit>& hits, const char* title,
            std::size_t limit, Predicate differs) {
  std::printf("-- %s:\n", title);
  int count = 0;
  for (const Hit& h : hits) {
    if (!differs(h)) continue;
    if (static_cast<std::size_t>(count++) < limit) Print(program, h);
  }
  return count;
}

void Report(const Program& program, std::vector<Hit>& hits) {
  std::sort(hits.begin(), hits.end(),
            [](const Hit& a, const Hit& b) { return std::fabs(a.offset) < std::fabs(b.offset); });
  auto degrees = [](const Hit& h) { return static_cast<long long>(h.phase.degrees); };
  const int shortcut = Section(program, hits, "double shortcut differs", 40,
                               [&](const Hit& h) { return h.shortcut != degrees(h); });
  const int toEven = Section(program, hits, "ties-to-even Real6 sum differs", 10,
                             [&](const Hit& h) { return h.sumToEven != degrees(h); });
  const int inverseFirst = Section(program, hits, "(s * InverseWavelength) * 360 differs", 10,
                                   [&](const Hit& h) { return h.inverseFirst != degrees(h); });
  Section(program, hits, "closest", 8, [](const Hit&) { return true; });
  const int coreFaults = Section(program, hits, "core::PathPhase differs from the exact model", 100,
                                 [&](const Hit& h) { return h.core != degrees(h); });
  std::printf(
      "-- %zu candidates within %.0e; differing: double %d, ties-to-even sum %d, "
      "inverse first %d, core::PathPhase %d\n",
      hits.size(), PrefilterWidth, shortcut, toEven, inverseFirst, coreFaults);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (std::strcmp(argv[1], "brisel") != 0 && std::strcmp(argv[1], "quarnet") != 0)) {
    std::fprintf(stderr, "usage: %s brisel|quarnet [sources [clientWidth clientHeight]]\n",
                 argv[0]);
    return 2;
  }
  const Program& program = std::strcmp(argv[1], "quarnet") == 0 ? Quarnet : Brisel;
  const int sourceCount = argc > 2 ? std::atoi(argv[2]) : 20;
  const int width = argc > 4 ? std::atoi(argv[3]) : 900;
  const int height = argc > 4 ? std::atoi(argv[4]) : 700;
  const std::int64_t reachX = width + 100, reachY = height + 100;  // elements stick out
  const auto table = DistanceTable(static_cast<std::uint64_t>(reachX * reachX + reachY * reachY));
  std::vector<Hit> hits;
  for (TPoint source : Sources(sourceCount, width, height))
    for (TPoint element : GratingElements(program, width, height))
      ScanTargets(program, source, element, width, height, table, hits);
  Report(program, hits);
  return 0;
}
