// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Test programs under node read their environment (seeds, event counts) from
// the host process, as native test programs do.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process !== 'undefined') Object.assign(ENV, process.env);
});
