#!/usr/bin/env bash
# The browser tests' npm packages (puppeteer-core, fast-check) exactly as
# the committed lockfile pins them, into a work folder, once per lockfile;
# puppeteer-core drives the installed Chromium and downloads no browser.
# Exit 77 (skip) where npm cannot install them outside CI; 1 in CI.
# npmci.sh SOURCE_DIR NPM_DIR
set -euo pipefail
source_dir=$1 npm_dir=$2
mkdir -p "$npm_dir"
if ! cmp -s "$source_dir/tests/bongeszo/package-lock.json" "$npm_dir/telepitve.json"; then
  cp "$source_dir/tests/bongeszo/package.json" "$source_dir/tests/bongeszo/package-lock.json" "$npm_dir/"
  if ! (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error); then
    echo "npm ci failed: the packages of tests/bongeszo/package-lock.json could not be installed from the npm registry"
    if [ "${CI:-}" = true ]; then exit 1; fi
    echo "skipping"
    exit 77
  fi
  cp "$npm_dir/package-lock.json" "$npm_dir/telepitve.json"
fi
