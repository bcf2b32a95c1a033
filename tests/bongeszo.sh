#!/usr/bin/env bash
# Builds the browser edition with Emscripten and drives the one HTML file in headless Chromium from disk (tests/bongeszo/teszt.mjs).
set -euo pipefail
source_dir=$1 work_dir=$2 nativ=$3 lepesek=$4 osszevetes=$5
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

emcmake cmake -S "$source_dir" -B "$work_dir/web" -DCMAKE_CXX_FLAGS=-Werror >/dev/null
cmake --build "$work_dir/web" --parallel 2

# puppeteer-core exactly as the committed lockfile pins it; it drives the
# installed Chromium and downloads no browser of its own.
npm_dir=$work_dir/npm
mkdir -p "$npm_dir"
if ! cmp -s "$source_dir/tests/bongeszo/package-lock.json" "$npm_dir/telepitve.json"; then
  cp "$source_dir/tests/bongeszo/package.json" "$source_dir/tests/bongeszo/package-lock.json" "$npm_dir/"
  if ! (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error); then
    echo "npm ci failed: puppeteer-core could not be installed from the npm registry"
    if [ "${CI:-}" = true ]; then exit 1; fi
    echo "skipping the browser edition's test"
    exit 77
  fi
  cp "$npm_dir/package-lock.json" "$npm_dir/telepitve.json"
fi

CHROMIUM=$chromium node "$source_dir/tests/bongeszo/teszt.mjs" "$work_dir/web/rendezesek.html" "$work_dir" "$nativ" "$lepesek" "$osszevetes"
echo "screenshots: $work_dir/kepernyokep-*.png; measurements: $work_dir/meresek.txt"
