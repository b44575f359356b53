// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The module's bytes from the page's base64, by the page's own decoding:
// the one for browsers without Uint8Array.fromBase64.
import assert from "node:assert/strict";
import { randomBytes } from "node:crypto";
import { test } from "node:test";
import { bytesOfBase64 } from "../../platform/web/page/boot.js";

test("base64 back to the same bytes, every length modulo 3 and every byte value", () => {
  const builtIn = Object.getOwnPropertyDescriptor(Uint8Array, "fromBase64");
  delete Uint8Array.fromBase64;
  const allValues = Uint8Array.from({ length: 256 }, (_, i) => i);
  for (const bytes of [new Uint8Array(0), allValues, randomBytes(1000), randomBytes(1001), randomBytes(1002)]) {
    const decoded = bytesOfBase64(Buffer.from(bytes).toString("base64"));
    assert.ok(decoded instanceof Uint8Array);
    assert.deepEqual(Buffer.from(decoded), Buffer.from(bytes));
  }
  if (builtIn) Object.defineProperty(Uint8Array, "fromBase64", builtIn);
});
