#!/usr/bin/env bash
# Runs every fuzz target of a build for a while and fails on the first crash, sanitizer report, leak, timeout or violated check.
#
# fuzz/futtat.sh BUILD_DIR SECONDS: for each folder of fuzz/korpusz/, runs
# BUILD_DIR/fuzz/fuzz_<folder> for SECONDS from a copy of those seeds. It
# builds nothing (cmake -DCMAKE_CXX_COMPILER=clang++ -DRENDEZESEK_FUZZ=ON,
# then the target fuzz) and writes nothing into the repository: the
# copies, the inputs libFuzzer adds and its log go to a temporary folder,
# which is removed when every target passed and kept when one failed, so
# that its reproducer can be run again.
set -euo pipefail

if [ $# -ne 2 ] || ! [[ $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "használat: $0 FORDÍTÁSI_MAPPA MÁSODPERC" >&2
  exit 2
fi
[ -d "$1" ] || { echo "$0: nincs ilyen mappa: $1" >&2; exit 2; }
build=$(cd "$1" && pwd)
masodperc=$2
korpusz=$(cd "$(dirname "$0")" && pwd)/korpusz
munka=$(mktemp -d "${TMPDIR:-/tmp}/rendezesek-fuzz.XXXXXX")
hiba=''
trap '[ -n "$hiba" ] || rm -rf "$munka"' EXIT

# A target built without a folder of seeds would never run here.
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  cel=${program##*/fuzz_}
  if [ ! -d "$korpusz/$cel" ]; then
    echo "fuzz_$cel: nincs kezdőbemenete; egy mappa kell neki: fuzz/korpusz/$cel/" >&2
    hiba=1
  fi
done

for mappa in "$korpusz"/*/; do
  cel=$(basename "$mappa")
  program=$build/fuzz/fuzz_$cel
  if [ ! -x "$program" ]; then
    echo "fuzz_$cel: nincs lefordítva; előbb: cmake --build $build --target fuzz" >&2
    hiba=1
    continue
  fi
  mkdir -p "$munka/$cel/korpusz" "$munka/$cel/hiba"
  cp "$mappa"/* "$munka/$cel/korpusz/"
  # A finding is saved under hiba/ (crash-, leak-, timeout-, oom-); the
  # corpus copy grows with what libFuzzer finds new.
  rc=0
  "$program" -max_total_time="$masodperc" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$munka/$cel/hiba/" "$munka/$cel/korpusz" >"$munka/$cel/naplo" 2>&1 || rc=$?
  lelet=$(find "$munka/$cel/hiba" -type f | head -n 1)
  if [ "$rc" -ne 0 ] || [ -n "$lelet" ]; then
    hiba=1
    echo "fuzz_$cel: HIBÁT TALÁLT (kilépési kód: $rc); a napló vége:" >&2
    grep -v '^#[0-9]' "$munka/$cel/naplo" | tail -n 40 >&2
    if [ -n "$lelet" ]; then
      echo "a hibát előidéző bemenet: $lelet" >&2
      echo "újrafuttatás csak ezzel a bemenettel: $program $lelet" >&2
    fi
    echo "a teljes napló: $munka/$cel/naplo" >&2
    continue
  fi
  futasok=$(sed -n 's/^stat::number_of_executed_units: *//p' "$munka/$cel/naplo")
  echo "fuzz_$cel: ${futasok:-?} bemenet $masodperc másodperc alatt, hiba nélkül"
done
[ -z "$hiba" ]
