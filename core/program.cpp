// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/program.h"

#include "core/phasor.h"

namespace core {

// Constant data for the two wave models. Each states its wavelength twice, so InverseWavelength
// and WavelengthTenths must change together: here 1/2 goes with 20 tenths, or 2 pixels.
const TProgramDescription BriselProgram{
    .Name = "Brisel",
    .IsLattice = false,
    .GitterYDivisor = 3,
    .Spacing = 5,
    .RowCount = 15,
    .ColCount = 0,
    .InverseWavelength = BriselInverseWavelength,
    .WavelengthTenths = 20,
    .TargetLength = 16,
    .SetsMirrorTarget = false,
    .ReportsFullTable = true,
};

// With SetsMirrorTarget, a source set at (40, 100) while Gitter.Y is 150 also puts slot 1 at (40,
// 200).
const TProgramDescription QuarnetProgram{
    .Name = "Quarnet",
    .IsLattice = true,
    .GitterYDivisor = 2,
    .Spacing = 8,
    .RowCount = 15,
    .ColCount = 15,
    .InverseWavelength = QuarnetInverseWavelength,
    .WavelengthTenths = 30,
    .TargetLength = 6,
    .SetsMirrorTarget = true,
    .ReportsFullTable = false,
};

}  // namespace core
