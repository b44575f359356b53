#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# same_pixels.sh NATIVE_REPLAY WASM_REPLAY_JS: runs the scripted session of
# both programs natively and as WebAssembly under node; the checkpoint lines
# (canvas and page-update hashes) must be byte-identical, and the session
# must really have gone somewhere (many distinct pictures, Brisel's box).
set -euo pipefail
native="$1"
wasm="$2"
status=0
for program in brisel quarnet; do
  expected=$("$native" "$program")
  # Node's own fetch cannot load a file path; the module then reads the file.
  actual=$(node --no-experimental-fetch "$wasm" "$program")
  distinct=$(grep -v '^messages' <<<"$expected" | awk '{print $2}' | sort -u | wc -l)
  if [ "$expected" != "$actual" ]; then
    echo "FAIL $program: native and WebAssembly differ"
    diff <(echo "$expected") <(echo "$actual") | head -10
    status=1
  elif [ "$distinct" -lt 30 ]; then
    echo "FAIL $program: only $distinct distinct checkpoints"
    status=1
  else
    echo "ok $program: $(wc -l <<<"$expected") identical lines, $distinct distinct pictures"
  fi
done
grep -q '^messages [1-9]' <<<"$("$native" brisel)" || { echo "FAIL brisel: no box"; status=1; }
exit $status
