// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/scene_speech.h"

#include <array>
#include <vector>

#include "core/extended_trig.h"
#include "programs/experiments.h"

namespace programs {

const char* const DrawingName = "Zeichenfläche mit Gitter, Quelle und Zielpunkten";

const char* const DrawingKeys =
    "Tasten: Pfeiltasten bewegen die Marke um ein Pixel, mit Umschalt um zehn. "
    "Leertaste oder Eingabe setzt die Quelle, nimmt einen Zielpunkt auf und setzt ihn ab; "
    "Escape legt ihn zurück. Umschalt+F10 oder Kontextmenütaste setzt oder löscht einen "
    "Zielpunkt. Q springt zur Quelle, 1 bis 9 und 0 zu Zielpunkt 1 bis 10, N zum nächsten "
    "Punkt, Umschalt+N zum vorigen. P oder Pause hält die Animation an und lässt sie weiterlaufen. "
    "I zeigt die Intensität unter der Zeichnung, S die Schirmkurve in der Tafel Versuch (F2).";

namespace {

std::string Place(core::TPoint p) {
  return "bei x " + std::to_string(p.X) + ", y " + std::to_string(p.Y);
}

std::string TargetCount(int count) {
  if (count == 0) return "Keine Zielpunkte.";
  if (count == 1) return "1 Zielpunkt.";
  return std::to_string(count) + " Zielpunkte.";
}

// cos and sin of every whole degree as PointerEnd turns a pointer: the same
// extended angle, evaluated to about 2^-60. Like the drawing's pointer steps,
// a phase counts by its degree modulo 360.
const std::array<core::TCosSin, 360>& TurnsOfDegrees() {
  // Built on the first call and kept for the life of the program, so later calls only look the
  // values up.
  static const std::array<core::TCosSin, 360> turns = [] {
    std::array<core::TCosSin, 360> table{};
    for (std::int32_t degree = 0; degree < 360; ++degree) {
      // The angle in radians: degree 90 gives 180 * Pi / 360, which is Pi / 2.
      const core::Extended a =
          (core::Extended{std::int64_t{2} * degree} * core::Pi) * core::OneOver360;
      table[static_cast<std::size_t>(degree)] = core::CosSinOfDegrees(a, degree);
    }
    return table;
  }();
  return turns;
}

}  // namespace

// The sum of the chain's unit pointers is compared with the rounding limits
// (k + 1/2) percent of count pointers, in whole numbers and squared:
// 40000 |S|^2 against ((2k + 1) count)^2, so no division is needed.
std::int32_t ResultantSharePercent(core::TScene& scene, const core::TZeiger& target) {
  using core::Extended;
  const std::vector<std::int32_t>& phases = scene.ChainPhases.Phases(
      scene.Model, scene.Gitter, scene.ZeigerTable[0].Position, target.Position);
  // Without this return an empty chain would give 100: count and with it every limit would be 0, 0
  // > 0 is never true, and the loop below would run to its end.
  if (phases.empty()) return 0;
  std::array<std::int64_t, 360> perDegree{};
  // Phases may be negative, and % keeps the sign in C++, so 360 is added before the second %: -30
  // becomes 330, and 725 becomes 5. The result is then a valid index into perDegree.
  for (const std::int32_t phase : phases)
    ++perDegree[static_cast<std::size_t>((phase % 360 + 360) % 360)];
  const auto& turns = TurnsOfDegrees();
  Extended sumX, sumY;
  // Pointers of the same degree are summed by one multiplication with their number, so a long
  // chain costs at most 360 steps here.
  for (std::size_t degree = 0; degree < perDegree.size(); ++degree) {
    if (perDegree[degree] == 0) continue;
    sumX = sumX + turns[degree].Cos * perDegree[degree];
    sumY = sumY + turns[degree].Sin * perDegree[degree];
  }
  const Extended scaled = (sumX * sumX + sumY * sumY) * 40000;
  const auto count = static_cast<std::int64_t>(phases.size());
  std::int32_t percent = 0;
  // Counts up while the next half percent is reached; an exact half rounds up, because only a
  // limit above the sum stops the loop. Two pointers at 0 and 90 degrees have |S|^2 = 2, so scaled
  // is about 80000. At 70 the limit is 141 * 2 = 282, squared 79524, and the loop goes on; at 71
  // it is 286, squared 81796, and the result is 71.
  while (percent < 100) {
    const Extended limit = Extended{(2 * percent + 1) * count};
    if (limit * limit > scaled) break;
    ++percent;
  }
  return percent;
}

// The targets are collected in a string of their own because their number is spoken before them
// but known only after the loop. The scene is not const since ResultantSharePercent takes it so.
std::string SceneDescription(core::TScene& scene) {
  const core::TZeiger& source = scene.ZeigerTable[0];
  const bool hasSource = scene.IsReset && source.Kind == core::TZeigerKind::Source;
  std::string text = hasSource ? "Quelle " + Place(source.Position) + "." : "Keine Quelle gesetzt.";
  std::string targets;
  int count = 0;
  // With IsReset false the loop does not run, and the text says that there is neither source nor
  // target. Slots without a target are skipped but not renumbered: targets in slots 1 and 3 are
  // told as 1 and 3.
  for (std::int32_t slot = 1; scene.IsReset && slot < core::SlotCount; ++slot) {
    const core::TZeiger& target = scene.ZeigerTable[static_cast<std::size_t>(slot)];
    if (target.Kind != core::TZeigerKind::Target) continue;
    ++count;
    // Each entry starts with its own space, so the list can follow the count directly and adds
    // nothing when it is empty.
    targets += " Zielpunkt " + std::to_string(slot) + " " + Place(target.Position) +
               ", Resultierende " + std::to_string(ResultantSharePercent(scene, target)) +
               " Prozent der größten Länge.";
  }
  // Another arrangement than the program's own is told first.
  std::string arrangement;
  if (scene.Experiment != core::DefaultExperiment(*scene.Program))
    arrangement = "Versuch: " + ExperimentSummary(*scene.Program, scene.Experiment) + ". ";
  return arrangement + text + " " + TargetCount(count) + targets;
}

std::string TargetMessage(std::int32_t slot, const char* what) {
  return "Zielpunkt " + std::to_string(slot) + " " + what;
}

// Call it after the press, with a copy of the table made before it: the mode and the slot come
// from the new scene, but whether the slot held a target is asked of the old table.
std::string PressMessage(const core::TScene& scene, const core::TZeigerTable& before) {
  if (!scene.IsReset) return {};
  const std::int32_t slot = scene.SelectedIndex;
  // Slot 0 is ruled out, so picking up the source gives no message.
  const bool wasTarget =
      slot > 0 && before[static_cast<std::size_t>(slot)].Kind == core::TZeigerKind::Target;
  switch (scene.MouseMode) {
    case core::TMouseMode::SetSource:
      return scene.Program->SetsMirrorTarget ? "Quelle gesetzt, Zielpunkt 1 gespiegelt"
                                             : "Quelle gesetzt";
    case core::TMouseMode::AddTarget:
      // A selected slot above 0 means that the press found room for the target; otherwise the
      // table is taken to be full.
      if (slot > 0) return TargetMessage(slot, "gesetzt");
      // Brisel says so in its message box.
      return scene.Program->ReportsFullTable ? std::string() : "Kein Zielpunkt mehr frei";
    case core::TMouseMode::DeleteTarget:
      return wasTarget ? TargetMessage(slot, "gelöscht") : std::string();
    case core::TMouseMode::Dragging:
      return wasTarget ? TargetMessage(slot, "aufgenommen") : std::string();
    default:
      return {};
  }
}

}  // namespace programs
