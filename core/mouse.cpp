// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/mouse.h"

#include "core/animation.h"
#include "core/phasor.h"

namespace core {
namespace {

bool IsTargetIndex(std::int32_t index) {
  return index >= 1 && index <= TargetSlotCount;
}

// 2 * mirrorY - y in 64 bits, saturated: a source dragged far off the screen
// gets its mirror at the edge of the coordinate range instead of a wrap.
std::int32_t Mirror(std::int32_t y, std::int32_t mirrorY) {
  return SaturateToInt32(2 * std::int64_t{mirrorY} - y);
}

void SetSource(TScene& scene) {
  TZeiger& source = scene.ZeigerTable[0];
  source.Position = scene.MousePos;
  source.Kind = TZeigerKind::Source;
  if (!scene.Program->SetsMirrorTarget) return;
  TZeiger& mirror = scene.ZeigerTable[1];
  mirror.Position = {scene.MousePos.X, Mirror(scene.MousePos.Y, scene.Gitter.Y)};
  mirror.Kind = TZeigerKind::Target;
}

TPressResult AddTarget(TScene& scene) {
  scene.SelectedIndex = FindFreeSlot(scene.ZeigerTable);
  if (scene.SelectedIndex > 0) {
    TZeiger& slot = scene.ZeigerTable[scene.SelectedIndex];
    slot.Position = scene.MousePos;
    slot.Kind = TZeigerKind::Target;
    return TPressResult::Done;
  }
  return scene.Program->ReportsFullTable ? TPressResult::ReportTableFull : TPressResult::Done;
}

// The slots behind the deleted one move down one place; the last becomes free
// and keeps its position and angle.
void DeleteTarget(TScene& scene, std::int32_t index) {
  for (std::int32_t j = index; j < TargetSlotCount; ++j) {
    TZeiger& slot = scene.ZeigerTable[j];
    const TZeiger& next = scene.ZeigerTable[j + 1];
    slot.Position = next.Position;
    slot.LastAngle = next.LastAngle;
    slot.Kind = next.Kind;
  }
  scene.ZeigerTable[TargetSlotCount].Kind = TZeigerKind::Free;
}

// MouseMode and the point to act on for a left or right press on `tag`.
void ChooseMode(TScene& scene, std::int32_t tag, bool left, std::int32_t x, std::int32_t y) {
  scene.SelectedIndex = IsTargetIndex(tag) ? tag : 0;
  scene.MousePos = {x, y};
  if (scene.SelectedIndex > 0) {
    scene.MousePos = scene.ZeigerTable[scene.SelectedIndex].Position;
    scene.MouseMode = left ? TMouseMode::Dragging : TMouseMode::DeleteTarget;
  } else {
    scene.MouseMode = left ? TMouseMode::SetSource : TMouseMode::AddTarget;
  }
}

}  // namespace

std::string TableFullMessage() {
  return "nicht mehr als " + std::to_string(TargetSlotCount) + " Zielpunkte!";
}

void MouseMove(TScene& scene, platform::TCanvas& canvas, THover& hover, std::int32_t x,
               std::int32_t y) {
  if (!scene.IsReset) return;
  if (scene.MouseMode != TMouseMode::Dragging) {
    hover.Tag = FindSlotAt(scene.ZeigerTable, x, y);
    hover.Cursor = hover.Tag == 0 ? TCursorShape::Arrow : TCursorShape::Cross;
    return;
  }
  DrawAllZeiger(scene, canvas, false);
  scene.MousePos = {x, y};
  if (IsTargetIndex(hover.Tag)) scene.ZeigerTable[hover.Tag].Position = scene.MousePos;
}

TPressResult MouseDown(TScene& scene, platform::TCanvas& canvas, const THover& hover,
                       TButton button, std::int32_t x, std::int32_t y) {
  if (!scene.IsReset) return TPressResult::Done;
  DrawAllZeiger(scene, canvas, false);
  // A middle press is ignored after the erase. Taken as the left and right
  // ones are, it would repeat the last action, and after a deletion with
  // Tag 0 it would shift the source slot away.
  if (button == TButton::Other) return TPressResult::Done;
  ChooseMode(scene, hover.Tag, button == TButton::Left, x, y);
  switch (scene.MouseMode) {
    case TMouseMode::SetSource:
      SetSource(scene);
      return TPressResult::Done;
    case TMouseMode::AddTarget:
      return AddTarget(scene);
    case TMouseMode::DeleteTarget:
      DeleteTarget(scene, scene.SelectedIndex);
      return TPressResult::Done;
    default:
      return TPressResult::Done;  // a drag has begun; the next move carries the slot
  }
}

void MouseUp(TScene& scene, platform::TCanvas& canvas, std::int32_t x, std::int32_t y) {
  if (!scene.IsReset) return;
  DrawAllZeiger(scene, canvas, false);
  if (scene.MouseMode != TMouseMode::Dragging) return;
  scene.MousePos = {x, y};
  if (IsTargetIndex(scene.SelectedIndex))
    scene.ZeigerTable[scene.SelectedIndex].Position = scene.MousePos;
  scene.MouseMode = TMouseMode::DragFinished;
}

}  // namespace core
