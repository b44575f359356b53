// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's own gunzip (for engines without DecompressionStream) against
// node's zlib: the same bytes back for every block type and level, the
// packed module the build embeds included; damaged input fails with a
// "gzip:" error that names the cause, never with other bytes or a hang.
import assert from "node:assert/strict";
import { randomBytes } from "node:crypto";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";
import { constants, gzipSync } from "node:zlib";
import { compileModule } from "../../platform/web/page/boot.js";
import { gunzip } from "../../platform/web/page/inflate.js";
import { SiteDir } from "./harness.mjs";

const PartsDir = path.resolve(SiteDir, "../page_parts");
const moduleBytes = () => readFile(path.join(PartsDir, "brisel.wasm"));
const packedModule = () => readFile(path.join(PartsDir, "brisel.wasm.gz"));

// The type of the first deflate block (0 stored, 1 fixed, 2 dynamic): the
// two bits after the final bit, right after the ten header bytes.
const firstBlockType = (packed) => (packed[10] >> 1) & 3;

// Text whose letters are far from evenly used: zlib codes it with a
// dynamic Huffman block.
function germanText(length) {
  const words = ["Gitter", "Welle", "Phase", "Zeiger", "Spalt", "Licht", "der", "die", "und", "ein"];
  let text = "";
  for (let i = 0; text.length < length; ++i) text += words[(i * 7 + (i >> 3)) % words.length] + (i % 11 ? " " : ".\n");
  return Buffer.from(text.slice(0, length));
}

test("the same bytes as zlib packed, for every block type, level and size", async () => {
  const module = await moduleBytes();
  const chunk = randomBytes(30000);
  const cases = [
    // [name, bytes, zlib options, first block type or null]
    ["empty", Buffer.alloc(0), {}, null],
    ["one byte", Buffer.from([0xa7]), {}, 1],
    ["random bytes: stored blocks, several of 64 KB", randomBytes(200000), { level: 9 }, 0],
    ["level 0: stored only", module, { level: 0 }, 0],
    ["text: dynamic Huffman", germanText(50000), { level: 6 }, 2],
    ["fixed Huffman", germanText(5000), { strategy: constants.Z_FIXED }, 1],
    ["one byte repeated: copies that overlap themselves", Buffer.alloc(100000, 0x42), { level: 9 }, null],
    ["copies from 30000 bytes back", Buffer.concat([chunk, chunk, chunk]), { level: 9 }, null],
    ["the module, level 1", module, { level: 1 }, 2],
    ["the module, level 9", module, { level: 9 }, 2],
  ];
  for (const [name, bytes, options, blockType] of cases) {
    const packed = gzipSync(bytes, options);
    if (blockType !== null) assert.equal(firstBlockType(packed), blockType, `${name}: the block type the case is for`);
    assert.deepEqual(Buffer.from(gunzip(packed)), bytes, name);
  }
  // A stored block's header ends mid-byte; the rest of that byte, set here,
  // is to be skipped. Two stored blocks, "abc" and an empty final one
  // (0x352441c2 is the CRC-32 of "abc").
  const paddedStored = Buffer.from([0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3, 0b11111000, 3, 0, 0xfc, 0xff,
                                    ...Buffer.from("abc"), 0b11111001, 0, 0, 0xff, 0xff,
                                    0xc2, 0x41, 0x24, 0x35, 3, 0, 0, 0]);
  assert.equal(Buffer.from(gunzip(paddedStored)).toString(), "abc", "padding bits before a stored block");
  // The file the build embeds, packed by gzip -9 -n rather than zlib.
  assert.deepEqual(Buffer.from(gunzip(await packedModule())), module, "the build's packed module");
});

// A copy of the bytes with some of them changed: [index, value] pairs,
// negative indices counted from the end.
function changed(bytes, ...changes) {
  const copy = Buffer.from(bytes);
  for (const [index, value] of changes) copy[index < 0 ? copy.length + index : index] = value;
  return copy;
}

// Raw deflate bits, least significant first; Huffman codes go in most
// significant bit first, as deflate sends them.
function deflateBits(fields) {
  const bits = [];
  for (const [value, width, huffmanCode] of fields) {
    for (let i = 0; i < width; ++i) bits.push(huffmanCode ? (value >> (width - 1 - i)) & 1 : (value >> i) & 1);
  }
  const bytes = Buffer.alloc((bits.length + 7) >> 3);
  bits.forEach((bit, i) => (bytes[i >> 3] |= bit << (i & 7)));
  return bytes;
}

// A gzip member around hand-made deflate data; the trailer claims `length`
// bytes with the CRC of zeros (the data are meant to fail before).
function member(deflate, length = 1) {
  const header = Buffer.from([0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3]);
  const trailer = Buffer.alloc(8);
  trailer.writeUInt32LE(length, 4);
  return Buffer.concat([header, deflate, trailer]);
}

// Fixed Huffman codes: literals 0..143 are 8 bits from 0x30, symbols
// 256..279 are 7 bits from 0, 280..287 are 8 bits from 0xc0; distances 5 bits.
const FinalFixed = [[1, 1], [1, 2]];
const literal = (byte) => [0x30 + byte, 8, true];
const endOfBlock = [0, 7, true];

test("damaged input: an Error naming the cause, never other bytes", async () => {
  const packed = await packedModule();
  const stored = gzipSync(germanText(3000), { level: 0 });
  const cases = [
    ["cut after the header", packed.subarray(0, 20), /abgeschnitten/],
    ["cut in the middle", packed.subarray(0, packed.length >> 1), /abgeschnitten/],
    ["the last byte missing", packed.subarray(0, packed.length - 1), /abgeschnitten/],
    ["shorter than a header and trailer", packed.subarray(0, 12), /kein gzip-Kopf/],
    ["not gzip", changed(packed, [0, 0x50], [1, 0x4b]), /kein gzip-Kopf/],
    ["another method than deflate", changed(packed, [2, 7]), /kein gzip-Kopf/],
    ["a file name in the header", gzipSync(Buffer.from("x")).fill(8, 3, 4), /kein gzip-Kopf/],
    ["a CRC byte changed", changed(packed, [-8, packed.at(-8) ^ 1]), /Prüfsumme falsch/],
    ["a literal byte of a stored block changed", changed(stored, [100, stored[100] ^ 0x20]), /Prüfsumme falsch/],
    ["the length one more", changed(packed, [-4, packed.at(-4) + 1]), /Länge falsch/],
    ["the length one less", changed(packed, [-4, packed.at(-4) - 1]), /Länge falsch/],
    ["a length of 4 GB", changed(packed, [-4, 0xff], [-3, 0xff], [-2, 0xff], [-1, 0xff]), /Länge falsch/],
    ["a byte after the data", Buffer.concat([packed.subarray(0, -8), Buffer.from([0]), packed.subarray(-8)]),
     /ungültige Daten/],
    ["block type 3", member(deflateBits([[1, 1], [3, 2]])), /ungültige Daten/],
    ["a stored block's length check wrong", member(Buffer.from([1, 1, 0, 0xfe, 0xfe, 0x41])), /ungültige Daten/],
    ["a copy from before the start", member(deflateBits([...FinalFixed, [257 - 256, 7, true], [0, 5, true]])),
     /ungültige Daten/],
    ["length symbol 286", member(deflateBits([...FinalFixed, literal(65), [0xc6, 8, true], endOfBlock])),
     /ungültige Daten/],
    ["distance symbol 30", member(deflateBits([...FinalFixed, literal(65), [1, 7, true], [30, 5, true]])),
     /ungültige Daten/],
    ["an over-full code-length code", member(deflateBits([[1, 1], [2, 2], [0, 5], [0, 5], [15, 4],
      ...Array.from({ length: 19 }, () => [1, 3])])), /ungültige Daten/],
    ["a repeat with nothing before", member(deflateBits([[1, 1], [2, 2], [0, 5], [0, 5], [0, 4],
      [1, 3], [0, 3], [0, 3], [1, 3], [1, 1, true], [0, 2]])), /ungültige Daten/],
  ];
  for (const [name, bytes, cause] of cases) {
    assert.throws(() => gunzip(bytes), (error) => error instanceof Error && /^gzip: /.test(error.message) &&
      cause.test(error.message), name);
  }
});

test("any one byte of the packed module changed: its bytes or a gzip error", async () => {
  const [packed, module] = [await packedModule(), await moduleBytes()];
  let failed = 0;
  for (let i = 0; i < 300; ++i) {
    const at = i < 10 ? i : 10 + ((i * 7919) % (packed.length - 10));
    const damaged = changed(packed, [at, packed[at] ^ (1 + (i % 255))]);
    try {
      assert.deepEqual(Buffer.from(gunzip(damaged)), module, `byte ${at}`);  // only the header's time, flags, system
    } catch (error) {
      assert.match(error.message, /^gzip: /, `byte ${at}`);
      ++failed;
    }
  }
  assert.ok(failed > 280, `${failed} of 300 changes caught`);
});

test("without DecompressionStream the page compiles the module it carries, and refuses a damaged one", async () => {
  const builtIn = Object.getOwnPropertyDescriptor(globalThis, "DecompressionStream");
  delete globalThis.DecompressionStream;
  try {
    const packed = await packedModule();
    const compiled = await compileModule(packed.toString("base64"));
    assert.ok(compiled instanceof WebAssembly.Module);
    assert.ok(WebAssembly.Module.exports(compiled).length > 0);
    await assert.rejects(compileModule(changed(packed, [-1, 0x7f]).toString("base64")), /^Error: gzip: /);
  } finally {
    Object.defineProperty(globalThis, "DecompressionStream", builtIn);
  }
});
