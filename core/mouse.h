// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstdint>
#include <string>

#include "core/scene.h"
#include "platform/canvas/canvas.h"

namespace core {

// The button of a press, as far as the editing cares.
enum class TButton : std::uint8_t { Left, Right, Other };

enum class TCursorShape : std::uint8_t { Arrow, Cross };

// What the window keeps between mouse events: the slot found under the mouse
// at the last move outside a drag (the window's Tag, 0 for none) and the
// cursor shape that shows it.
struct THover {
  std::int32_t Tag = 0;
  TCursorShape Cursor = TCursorShape::Arrow;
};

// What a press asks of the window besides the changed scene.
enum class TPressResult : std::uint8_t { Done, ReportTableFull };

// The text of the message when all target slots are taken.
std::string TableFullMessage();

// The mouse editing. Every press, every release and every move during a drag
// first erases all slots on the canvas; nothing is drawn in colour. Before
// the first scene reset there are no slots and the events do nothing.
void MouseMove(TScene& scene, platform::TCanvas& canvas, THover& hover, std::int32_t x,
               std::int32_t y);
// Acts on the slot that the last move found (hover.Tag), not on a hit test here.
TPressResult MouseDown(TScene& scene, platform::TCanvas& canvas, const THover& hover,
                       TButton button, std::int32_t x, std::int32_t y);
void MouseUp(TScene& scene, platform::TCanvas& canvas, std::int32_t x, std::int32_t y);

}  // namespace core
