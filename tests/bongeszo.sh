#!/usr/bin/env bash
# Builds the browser edition with Emscripten and drives the one HTML file in headless Chromium from disk (tests/bongeszo/teszt.mjs).
set -euo pipefail
source_dir=$1 work_dir=$2 nativ=$3 lepesek=$4 osszevetes=$5 ismeretek=$6
export LC_ALL=C.UTF-8

# A developer without Emscripten, Node or Chromium gets a skip (77); CI never does.
chromium=${CHROMIUM:-/usr/bin/chromium}
missing=""
for tool in emcmake em++ node npm; do
  command -v "$tool" >/dev/null || missing+=" $tool"
done
[ -x "$chromium" ] || missing+=" $chromium"
if [ -n "$missing" ]; then
  echo "missing:$missing (apt-get install emscripten chromium; node and npm from nodejs)"
  if [ "${CI:-}" = true ]; then exit 1; fi
  echo "skipping the browser edition's test"
  exit 77
fi

emcmake cmake -S "$source_dir" -B "$work_dir/web" -DCMAKE_CXX_FLAGS=-Werror -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$work_dir/web" --parallel 2
"$source_dir/tests/bongeszo/agak.sh" "$source_dir" "$work_dir/web"

npm_dir=$work_dir/npm
"$source_dir/tests/bongeszo/npmci.sh" "$source_dir" "$npm_dir"

CHROMIUM=$chromium node "$source_dir/tests/bongeszo/teszt.mjs" "$work_dir/web/rendezesek.html" "$work_dir" "$nativ" "$lepesek" "$osszevetes" "$ismeretek"
echo "screenshots: $work_dir/kepernyokep-*.png; measurements: $work_dir/meresek.txt"
