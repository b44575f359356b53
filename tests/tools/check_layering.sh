#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Brisel-Projekt
# Fails when an include or a link crosses a layer the wrong way. The layers,
# lowest first: platform/canvas, platform/forms, platform/display, then core
# (on the canvas only), programs and the two programs, then the hosts.
#   usage: check_layering.sh <source root> [target=lib,lib ...]
# Each target=... argument is a library's direct links, as CMake has them.
set -euo pipefail
root="${1:?usage: check_layering.sh <source root> [target=libs ...]}"
shift
cd "$root"
status=0
fail() { echo "$1"; status=1; }

# What each folder may include of the project's own folders.
declare -A may_include=(
  [platform/canvas]='platform/canvas'
  [platform/forms]='platform/(canvas|forms)'
  [platform/display]='platform/(canvas|forms|display)'
  [core]='(core|platform/canvas)'
  [programs]='(core|programs|platform/(canvas|forms))'
)
for folder in "${!may_include[@]}"; do
  while IFS= read -r line; do
    fail "$folder reaches past its layer: $line"
  done < <(grep -rnE '#include "(core|programs|brisel|quarnet|platform)/' "$folder" \
             | grep -vE "#include \"${may_include[$folder]}/" || true)
done

# Only the hosts know a window system or the browser.
while IFS= read -r line; do
  fail "a window system outside a host: $line"
done < <(grep -rnE '#include <(Q|qt|emscripten|windows\.h|xcb)' core programs brisel quarnet \
           platform/canvas platform/forms platform/display || true)

# A host includes no other host.
for host in qt web win32; do
  while IFS= read -r line; do
    fail "platform/$host reaches into another host: $line"
  done < <(grep -rnE '#include "platform/(qt|web|win32)/' "platform/$host" \
             | grep -v "#include \"platform/$host/" || true)
done
# In the Qt host only the files of its optional X11 path include an X
# library, so that the host builds where there is none (BQ_QT_X11=OFF).
x11_path='^platform/qt/(x11_presenter|x11_shm_image|window_manager)\.(cpp|h):'
while IFS= read -r line; do
  fail "an X library outside the Qt host's X11 path: $line"
done < <(grep -rnE '#include <(xcb|X11)/' platform/qt | grep -vE "$x11_path" || true)

# What each library may link of the project's own libraries.
declare -A may_link=(
  [bq_canvas]=''
  [bq_forms]='bq_canvas'
  [bq_display]='bq_forms'
  [bq_core]='bq_canvas'
  [bq_programs]='bq_core bq_forms'
)
for argument in "$@"; do
  target=${argument%%=*}
  IFS=',' read -r -a links <<< "${argument#*=}"
  for lib in "${links[@]}"; do
    [[ $lib == bq_* ]] || continue
    [[ " ${may_link[$target]-} " == *" $lib "* ]] || fail "$target links $lib, above its layer"
  done
done

[ $status -eq 0 ] && echo "layering holds"
exit $status
