#include "core/mouse.h"

#include <string>

#include "core/animation.h"
#include "core/phasor.h"
#include "platform/application.h"

namespace core {
namespace {

using platform::TMouseButton;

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
  source.Kind = KindSource;
  if (!scene.Program->SetsMirrorTarget) return;
  TZeiger& mirror = scene.ZeigerTable[1];
  mirror.Position = {scene.MousePos.X, Mirror(scene.MousePos.Y, scene.Gitter.Y)};
  mirror.Kind = KindTarget;
}

void AddTarget(TScene& scene) {
  scene.SelectedIndex = FindFreeSlot(scene.ZeigerTable);
  if (scene.SelectedIndex > 0) {
    TZeiger& slot = scene.ZeigerTable[scene.SelectedIndex];
    slot.Position = scene.MousePos;
    slot.Kind = KindTarget;
  } else if (scene.Program->ReportsFullTable) {
    platform::ShowMessage("nicht mehr als " + std::to_string(TargetSlotCount) + " Zielpunkte!");
  }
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
  scene.ZeigerTable[TargetSlotCount].Kind = KindFree;
}

}  // namespace

// Before the first scene reset there are no slots: mouse events do nothing.

void MouseMove(TScene& scene, platform::TForm& form, std::int32_t x, std::int32_t y) {
  if (!scene.IsReset) return;
  if (scene.MouseMode != ModeDragging) {
    form.Tag = FindSlotAt(scene.ZeigerTable, x, y);
    form.Cursor = form.Tag == 0 ? platform::crArrow : platform::crCross;
    return;
  }
  DrawAllZeiger(scene, form.Canvas, false);
  scene.MousePos = {x, y};
  if (IsTargetIndex(form.Tag)) scene.ZeigerTable[form.Tag].Position = scene.MousePos;
}

void MouseDown(TScene& scene, platform::TForm& form, TMouseButton button, std::int32_t x,
               std::int32_t y) {
  if (!scene.IsReset) return;
  DrawAllZeiger(scene, form.Canvas, false);
  // A middle press is ignored after the erase. Taken as the left and right
  // ones are, it would repeat the last action, and after a deletion with
  // Tag 0 it would shift the source slot away.
  if (button != TMouseButton::mbLeft && button != TMouseButton::mbRight) return;
  const bool left = button == TMouseButton::mbLeft;
  // The press acts on the slot the last move found; it makes no hit test.
  scene.SelectedIndex = IsTargetIndex(form.Tag) ? form.Tag : 0;
  scene.MousePos = {x, y};
  if (scene.SelectedIndex > 0) {
    scene.MousePos = scene.ZeigerTable[scene.SelectedIndex].Position;
    scene.MouseMode = left ? ModeDragging : ModeDeleteTarget;
  } else {
    scene.MouseMode = left ? ModeSetSource : ModeAddTarget;
  }
  switch (scene.MouseMode) {
    case ModeSetSource:
      SetSource(scene);
      break;
    case ModeAddTarget:
      AddTarget(scene);
      break;
    case ModeDeleteTarget:
      DeleteTarget(scene, scene.SelectedIndex);
      break;
    default:
      break;  // a drag has begun; the next move carries the slot
  }
}

void MouseUp(TScene& scene, platform::TForm& form, std::int32_t x, std::int32_t y) {
  if (!scene.IsReset) return;
  DrawAllZeiger(scene, form.Canvas, false);
  if (scene.MouseMode != ModeDragging) return;
  scene.MousePos = {x, y};
  if (IsTargetIndex(scene.SelectedIndex))
    scene.ZeigerTable[scene.SelectedIndex].Position = scene.MousePos;
  scene.MouseMode = ModeDragFinished;
}

}  // namespace core
