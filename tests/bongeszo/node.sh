#!/usr/bin/env bash
# The page's pure functions under node's own test runner: nezetek.test.mjs
# and osztaly.test.mjs with fast-check from the committed lockfile, the
# page's template and scripts against the core's names and limits
# (ismeretek.test.mjs), the page's build-time bundler, kotegelo.test.mjs,
# and the benchmark's reading of per-thread processor times,
# szalido.test.mjs.
# Every one takes the core's names and limits as the page does, from the
# core itself: ISMERETEK (the native rendezesek_ismeretek) writes them here.
# node.sh SOURCE_DIR WORK_DIR ISMERETEK
set -euo pipefail
source_dir=$1 work_dir=$2 ismeretek=$3
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "missing: node or npm (apt-get install nodejs npm)"
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
fi
mkdir -p "$work_dir"
"$source_dir/tests/bongeszo/npmci.sh" "$source_dir" "$work_dir/npm"
"$ismeretek" >"$work_dir/ismeretek.json"
export RENDEZESEK_ISMERETEK=$work_dir/ismeretek.json
NODE_PATH=$work_dir/npm/node_modules exec node --test "$source_dir/tests/bongeszo/nezetek.test.mjs" \
  "$source_dir/tests/bongeszo/osztaly.test.mjs" "$source_dir/tests/bongeszo/ismeretek.test.mjs" \
  "$source_dir/tests/bongeszo/kotegelo.test.mjs" \
  "$source_dir/tests/bongeszo/szalido.test.mjs"
