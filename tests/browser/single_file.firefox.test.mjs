// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both single files from file:// in firefox (see single_file.mjs).
import { singleFileSuite } from "./single_file.mjs";

singleFileSuite("firefox");
