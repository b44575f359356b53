// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
import path from "node:path";

// Saves a picture of the page for the README when BQ_WEB_SCREENSHOT_DIR is set.
export async function saveScreenshot(page, name) {
  const folder = process.env.BQ_WEB_SCREENSHOT_DIR;
  if (folder) await page.screenshot({ path: path.join(folder, name) });
}
