#!/usr/bin/env bash
# The page's pure functions under node's own test runner: nezetek.test.mjs,
# osztaly.test.mjs with fast-check from the committed lockfile, the page's
# build-time bundler, kotegelo.test.mjs, and the benchmark's reading of
# per-thread processor times, szalido.test.mjs.
# node.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work_dir=$2
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "missing: node or npm (apt-get install nodejs npm)"
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
fi
"$source_dir/tests/bongeszo/npmci.sh" "$source_dir" "$work_dir/npm"
NODE_PATH=$work_dir/npm/node_modules exec node --test "$source_dir/tests/bongeszo/nezetek.test.mjs" \
  "$source_dir/tests/bongeszo/osztaly.test.mjs" "$source_dir/tests/bongeszo/kotegelo.test.mjs" \
  "$source_dir/tests/bongeszo/szalido.test.mjs"
