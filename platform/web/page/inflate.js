// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Unpacks one gzip member (deflate inside) in plain script, for engines
// without DecompressionStream. Every block type: stored, fixed and dynamic
// Huffman codes. The trailer's CRC-32 and length are checked, so that a
// damaged file fails here with a clear cause rather than as whatever the
// damaged bytes make of the module; every malformed field throws an Error
// whose message names it. Where DecompressionStream exists, only the length
// and distance tables below are built (at load, 59 entries); nothing else runs.

const MaxCodeLength = 15;
// The order in which a dynamic block sends the code lengths' code lengths.
const CodeLengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

const Truncated = "abgeschnitten", Malformed = "ungültige Daten", WrongLength = "Länge falsch";
function damaged(what) {
  return new Error(`gzip: ${what}`);
}

// Length symbols 257..285: extra bits 0 for the first eight, then one more
// every four; 285 stands for 258 alone. Distance symbols 0..29: extra bits 0
// for the first four, then one more every two. Each base is the previous
// base plus the previous symbol's range.
function basesAndExtras(count, first, extraOf) {
  const bases = [], extras = [];
  for (let i = 0, next = first; i < count; ++i) {
    extras.push(extraOf(i));
    bases.push(next);
    next += 1 << extras[i];
  }
  return [bases, extras];
}
const [lengthBases, lengthExtras] = basesAndExtras(29, 3, (i) => (i < 8 || i === 28 ? 0 : (i >> 2) - 1));
lengthBases[28] = 258;
const [distanceBases, distanceExtras] = basesAndExtras(30, 1, (i) => (i < 4 ? 0 : (i >> 1) - 1));

// The state of the one unpacking under way (it runs to its end without
// yielding): the input up to `end`, the next byte `at`, the `count` bits
// `held` from it, least significant first; the output, `written` bytes of
// the `size` expected so far.
let input, at, end, held, count, output, written, size;

function bits(n) {
  while (count < n) {
    if (at >= end) throw damaged(Truncated);
    held |= input[at++] << count;
    count += 8;
  }
  const value = held & ((1 << n) - 1);
  held >>>= n;
  count -= n;
  return value;
}

// A stored block starts on a byte: the partial byte's bits are dropped
// (never more than seven are held, bytes are fetched only when needed).
function alignedBytes(n) {
  held = count = 0;
  if (at + n > end) throw damaged(Truncated);
  at += n;
  return input.subarray(at - n, at);
}

// A canonical Huffman code from its code lengths, as [counts, symbols]: how
// many codes of each length, and the symbols ordered by code. Codes of one
// length are consecutive and follow the shorter ones.
function huffman(codeLengths) {
  const counts = new Uint16Array(MaxCodeLength + 1);
  for (const length of codeLengths) counts[length]++;
  counts[0] = 0;
  const offsets = new Uint16Array(MaxCodeLength + 2);
  for (let length = 1, left = 1; length <= MaxCodeLength; ++length) {
    left = (left << 1) - counts[length];  // codes of this length still free
    if (left < 0) throw damaged(Malformed);
    offsets[length + 1] = offsets[length] + counts[length];
  }
  const symbols = new Uint16Array(codeLengths.length);
  codeLengths.forEach((length, symbol) => {
    if (length) symbols[offsets[length]++] = symbol;
  });
  return [counts, symbols];
}

// One symbol, a bit at a time: `code - first` is the code's place among
// the codes of the current length.
function decodeSymbol([counts, symbols]) {
  for (let length = 1, code = 0, first = 0, index = 0; length <= MaxCodeLength; ++length) {
    code |= bits(1);
    if (code - first < counts[length]) return symbols[index + code - first];
    index += counts[length];
    first = (first + counts[length]) << 1;
    code <<= 1;
  }
  throw damaged(Malformed);
}

// The fixed codes; distance symbols 30 and 31 have codes but are invalid.
let fixedCodes = null;
function fixedHuffman() {
  if (!fixedCodes) {
    const literals = Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8));
    fixedCodes = [huffman(literals), huffman(new Array(32).fill(5))];
  }
  return fixedCodes;
}

// A dynamic block's two codes, sent as code lengths that are themselves
// Huffman coded, with runs: 16 repeats the last length 3..6 times, 17 and
// 18 give 3..10 and 11..138 zeros.
function dynamicHuffman() {
  const literalCount = bits(5) + 257, total = literalCount + bits(5) + 1;
  const codeLengthCount = bits(4) + 4;
  const codeLengthLengths = new Array(19).fill(0);
  for (let i = 0; i < codeLengthCount; ++i) codeLengthLengths[CodeLengthOrder[i]] = bits(3);
  const codeLengthCode = huffman(codeLengthLengths);
  const lengths = [];
  while (lengths.length < total) {
    const symbol = decodeSymbol(codeLengthCode);
    if (symbol < 16) {
      lengths.push(symbol);
      continue;
    }
    const repeated = symbol === 16 ? lengths[lengths.length - 1] : 0;
    const times = symbol === 16 ? 3 + bits(2) : symbol === 17 ? 3 + bits(3) : 11 + bits(7);
    if (repeated === undefined || lengths.length + times > total) throw damaged(Malformed);
    for (let i = 0; i < times; ++i) lengths.push(repeated);
  }
  // At most 286 literal and length codes, 30 distance codes, and an end.
  if (literalCount > 286 || total - literalCount > 30 || !lengths[256]) throw damaged(Malformed);
  return [huffman(lengths.slice(0, literalCount)), huffman(lengths.slice(literalCount))];
}

// Literals and copies up to the block's end symbol. A copy goes byte by
// byte: it may overlap what it writes (distance < length).
function inflateCodedBlock([literals, distances]) {
  for (let symbol; (symbol = decodeSymbol(literals)) !== 256; ) {
    if (written > size) throw damaged(WrongLength);  // the output's slack holds one copy more
    if (symbol < 256) {
      output[written++] = symbol;
      continue;
    }
    // The length's extra bits come before the distance's symbol.
    const lengthIndex = symbol - 257;
    if (lengthIndex > 28) throw damaged(Malformed);
    const length = lengthBases[lengthIndex] + bits(lengthExtras[lengthIndex]);
    const distanceIndex = decodeSymbol(distances);
    if (distanceIndex > 29) throw damaged(Malformed);
    const distance = distanceBases[distanceIndex] + bits(distanceExtras[distanceIndex]);
    if (distance > written) throw damaged(Malformed);
    for (let from = written - distance, to = written + length; written < to; ) output[written++] = output[from++];
  }
}

function inflateStoredBlock() {
  const header = alignedBytes(4);
  const length = header[0] | (header[1] << 8);
  if ((header[2] | (header[3] << 8)) !== (~length & 0xffff)) throw damaged(Malformed);
  if (written + length > size) throw damaged(WrongLength);
  output.set(alignedBytes(length), written);
  written += length;
}

// Deflate data from bytes[start] up to bytes[last], which must end there,
// unpacking to at most `expected` bytes.
export function inflate(bytes, start, last, expected) {
  [input, at, end, held, count, written, size] = [bytes, start, last, 0, 0, 0, expected];
  output = new Uint8Array(size + 258);
  for (let final = 0; !final; ) {
    final = bits(1);
    const type = bits(2);
    if (type === 0) inflateStoredBlock();
    else if (type === 1) inflateCodedBlock(fixedHuffman());
    else if (type === 2) inflateCodedBlock(dynamicHuffman());
    else throw damaged(Malformed);
  }
  if (at !== end) throw damaged(Malformed);
  const unpacked = output.subarray(0, written);
  input = output = null;
  return unpacked;
}

let crcTable = null;
// CRC-32 with the reflected polynomial 0xedb88320, as gzip's trailer holds it.
export function crc32(bytes) {
  if (!crcTable) {
    crcTable = new Int32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c;
    }
  }
  let crc = -1;
  for (let i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return ~crc >>> 0;
}

const littleEndian32 = (bytes, i) => (bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) | (bytes[i + 3] << 24)) >>> 0;

// The deflate data start after the ten fixed bytes. The optional fields
// (extra, name, comment, header CRC) are refused: the page's own module is
// packed without them (gzip -n).
function checkHeader(bytes) {
  if (bytes.length < 18 || bytes[0] !== 0x1f || bytes[1] !== 0x8b || bytes[2] !== 8 || bytes[3] & 0xfe) {
    throw damaged("kein gzip-Kopf ohne Zusatzfelder");
  }
}

// The one member's unpacked bytes; throws on any damage. The trailer's
// length sizes the output, within what deflate can reach (1032 to 1), so
// that a damaged length cannot ask for more memory.
export function gunzip(bytes) {
  checkHeader(bytes);
  const start = 10, trailer = bytes.length - 8;
  const expectedLength = littleEndian32(bytes, trailer + 4);
  const unpacked = inflate(bytes, start, trailer, Math.min(expectedLength, (trailer - start) * 1032));
  if (unpacked.length !== expectedLength) throw damaged(WrongLength);
  if (crc32(unpacked) !== littleEndian32(bytes, trailer)) throw damaged("Prüfsumme falsch");
  return unpacked;
}
