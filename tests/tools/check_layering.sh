#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include crosses a layer the wrong way:
#  - core/ includes of platform/ only the canvas, points and colours;
#  - nothing in core/, platform/ (but its hosts qt/ and web/) or programs/
#    includes a Qt header.
set -euo pipefail
root="${1:?usage: check_layering.sh <source root>}"
cd "$root"
status=0

allowed='platform/(canvas|tpoint|tcolor)\.h'
while IFS= read -r line; do
  echo "core reaches past the canvas: $line"
  status=1
done < <(grep -rnE '#include "platform/' core | grep -vE "#include \"$allowed\"" || true)

while IFS= read -r line; do
  echo "Qt outside a host: $line"
  status=1
done < <(grep -rnE '#include <Q|#include <qt' core programs platform \
           --exclude-dir=qt --exclude-dir=web || true)

[ $status -eq 0 ] && echo "layering holds"
exit $status
