// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include "core/gitter.h"
#include "core/program.h"
#include "platform/canvas/canvas.h"

namespace core {

// Every element as a black dot, then the dash-dot axis from the centre to
// x = 0 in the pen as the elements left it; the style is solid afterwards.
void DrawGitter(const TProgramDescription& program, const TGitter& grating,
                platform::TCanvas& canvas);

// Every element's dot in white: wipes exactly what DrawGitter's elements
// drew. The axis is left alone (the same centre draws the same axis).
void EraseGitterElements(const TProgramDescription& program, const TGitter& grating,
                         platform::TCanvas& canvas);

}  // namespace core
