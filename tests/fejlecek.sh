#!/usr/bin/env bash
# Adds a standard include to a copy of src/main.cpp and builds every native target from that copy, so that no file compiling the program's code depends on which headers the program includes: tests/fejlecek.sh [WORK_DIR].
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-build-fejlecek}
rm -rf "$work"
mkdir -p "$work/forras"
tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$work/forras"
# <map> is one the program does not include, and the measuring core's own files include before it would.
grep -q '^#include <map>' "$work/forras/src/main.cpp" && { echo "src/main.cpp already includes <map>: choose another header here"; exit 1; }
sed -i '0,/^#include <iostream>$/s//#include <iostream>\n#include <map>/' "$work/forras/src/main.cpp"
grep -q '^#include <map>' "$work/forras/src/main.cpp" || { echo "no #include <iostream> in src/main.cpp to add <map> after"; exit 1; }
# Unoptimised, warnings as errors: only whether everything compiles and links counts here.
cmake -S "$work/forras" -B "$work/build" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O0 -Werror" >/dev/null
cmake --build "$work/build" --parallel 2 >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
echo "every native target builds with <map> added to src/main.cpp"
