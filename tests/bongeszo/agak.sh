#!/usr/bin/env bash
# The browser build's branch weights at work, on an Emscripten build directory (tests/bongeszo.sh made it with
# compile commands): minimum selection's `if (r[j] < r[m]) m = j;` is a branch, not a select, in both modules as
# the page gets them (read from their twins that keep the functions' names), and a sort changed since the count
# stops the build instead of going on without its weights.
set -euo pipefail
source_dir=$1 web_dir=$2
munka=$web_dir/agak
rm -rf "$munka"
mkdir -p "$munka"
cmake --build "$web_dir" --parallel 2 --target rendezesek_program_nevekkel rendezesek_meromag_nevekkel >/dev/null

# The body of one function in a module's text form.
fuggveny() {
  # (the name through the environment: awk -v would read its \28 as an escape; awk reads to the end, or
  # wasm-dis would die of a closed pipe)
  wasm-dis "$1" | FEJ=" (func \$$2" awk '
    index($0, ENVIRON["FEJ"] " ") == 1 || $0 == ENVIRON["FEJ"] { benne = 1 }
    benne { print }
    benne && /^ \)$/ { benne = 0 }'
}
# In the program's module the sorts are inlined into main, which holds no other select.
for eset in "rendezesek_meromag_nevekkel.wasm program::minimumkivalsztasos\\28\\29" \
  "rendezesek_program_nevekkel.wasm main"; do
  read -r modul nev <<<"$eset"
  fuggveny "$web_dir/web/$modul" "$nev" >"$munka/kod.wat"
  [ -s "$munka/kod.wat" ] || { echo "$modul: no function $nev"; exit 1; }
  if grep -q select "$munka/kod.wat"; then
    echo "$modul: $nev has a select: minimum selection lost its branch (web/agsulyok.proftext, web/binaryen/O2.txt)"
    exit 1
  fi
  grep -q 'br_if\|(if' "$munka/kod.wat" || { echo "$modul: $nev has no branch at all"; exit 1; }
done
echo "minimum selection keeps its branch in both modules"

# The build's own command for src/main.cpp, on a copy whose minimum selection tests one more thing.
sed 's/if (r\[j\] < r\[m\])$/if (r[j] < r[m] \&\& j > 0)/' "$source_dir/src/main.cpp" >"$munka/main.cpp"
if cmp -s "$source_dir/src/main.cpp" "$munka/main.cpp"; then
  echo "the test found no line 'if (r[j] < r[m])' in src/main.cpp to change"
  exit 1
fi
parancs=$(node -e '
  const [fajl, forras, masolat] = process.argv.slice(1);
  const c = require(fajl).find((p) => p.file === forras && /\/rendezesek_program\.dir\//.test(p.command));
  if (!c) process.exit(1);
  process.stdout.write(c.command.replace(" -c " + forras, " -c " + masolat).replace(/ -o \S+/, " -o /dev/null"));
' "$web_dir/compile_commands.json" "$source_dir/src/main.cpp" "$munka/main.cpp") ||
  { echo "no compile command for src/main.cpp in $web_dir/compile_commands.json"; exit 1; }
case $parancs in *-fprofile-instr-use=*) ;; *) echo "src/main.cpp is built without branch weights: $parancs"; exit 1 ;; esac
if kimenet=$(cd "$web_dir/web" && eval "$parancs" 2>&1); then
  echo "a sort changed since web/agsulyok.proftext was made, and the build went on"
  exit 1
fi
grep -q 'profile data may be out of date' <<<"$kimenet" || { echo "the changed sort failed otherwise: $kimenet"; exit 1; }
echo "a sort changed since the count stops the build"
