// SPDX-License-Identifier: GPL-3.0-or-later
// Each program's single file, copied alone into an empty folder and opened
// from file:// in one engine with the network blocked: the page checks, and
// no request of any kind beyond the file.
import assert from "node:assert/strict";
import { copyFile, mkdir, mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { launchEngine } from "./engines.mjs";
import { SiteDir } from "./harness.mjs";
import { ProgramChecks } from "./page_checks.mjs";

export function singleFileSuite(engineName) {
  let engine, folder;
  before(async () => {
    folder = await mkdtemp(path.join(os.tmpdir(), "bq-single-file-"));
    engine = await launchEngine(engineName);
  });
  after(async () => {
    await engine?.close();
    await rm(folder, { recursive: true, force: true });
  });

  for (const program of ["brisel", "quarnet"]) {
    test(`${engineName}: ${program}.html alone from file://, offline`, async () => {
      const file = path.join(folder, program, `${program}.html`);
      await mkdir(path.dirname(file));
      await copyFile(path.join(SiteDir, `${program}.html`), file);
      const url = pathToFileURL(file).href;
      const tab = await engine.open(url);
      await ProgramChecks[program](tab);
      await assertNothingBeyond(tab, url);
      await tab.close();
    });
  }
}

// What the engine reports of requests and errors, and in every engine the
// page's own record of what it loaded (resource timing).
export async function assertNothingBeyond(tab, url) {
  const beyond = (urls) => urls.filter((u) => u !== url && !u.startsWith("data:"));
  if (tab.requests) assert.deepEqual(beyond(tab.requests), [], "requests beyond the file");
  assert.deepEqual(beyond(await tab.evaluate(
    () => performance.getEntriesByType("resource").map((entry) => entry.name))), [], "resources loaded");
  if (tab.errors) assert.deepEqual(tab.errors, [], "errors");
}
