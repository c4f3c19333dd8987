#!/usr/bin/env bash
# Runs the fuzz harnesses of a fuzz build: fuzz/run.sh BUILD [NAME...]
#
# Each harness's corpus (BUILD/corpus/NAME) is seeded from data/ (and the
# plate-exchanger test duties), fuzz/seeds/NAME and fuzz/regressions/NAME,
# then the harness runs for FUZZ_SECONDS (60) seconds with its dictionary
# (fuzz/dicts/NAME.dict) and FUZZ_ARGS. The corpus is kept,
# so later runs start from what earlier ones found. A crash, a leak, a
# timeout or running out of memory fails the run; the reproducer stays in
# BUILD/crashes/NAME/ and the log in BUILD/logs/NAME.log.
set -uo pipefail

build=$(cd "$1" && pwd)
shift
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
read -r -a extra <<<"${FUZZ_ARGS:-}"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$build"/fuzzers/fuzz_*; do names+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi

# The harnesses write their input files into a temporary folder: in memory
# where the machine has /dev/shm, removed at the end.
shm=
[ -d /dev/shm ] && [ -w /dev/shm ] && shm=/dev/shm
TMPDIR=$(mktemp -d ${shm:+-p "$shm"} zan-fuzz.XXXXXX)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

corpus=$build/corpus
mkdir -p "$corpus" "$build/crashes" "$build/logs"

# Copies files into a corpus under names of their own (the source path).
add() { # corpus-name file...
  local dir=$corpus/$1 f
  shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$dir/$(echo "${f#"$root"/}" | tr '/' '_')"; done
}
# Writes one text per line of stdin as a corpus file.
add_lines() { # corpus-name prefix
  local dir=$corpus/$1 n=0 line
  mkdir -p "$dir"
  while IFS= read -r line; do
    n=$((n + 1))
    printf '%s' "$line" >"$dir/$2-$n"
  done
}
# The formulas of the catalogue seeds: quoted texts that start with "=",
# quotes undoubled, variables (@NAME@) given a value.
formulas() {
  grep -ohE "'=([^']|'')*'" "$root"/data/db/*.seed.sql | sed -e "s/^'=//" -e "s/'\$//" -e "s/''/'/g" \
    -e 's/@[A-Za-z0-9_]*@/1000/g' | sort -u
}

seed() {
  local name=$1
  add "$name" "$root"/fuzz/seeds/"$name"/* "$root"/fuzz/regressions/"$name"/*
  case $name in
  brand_plain) add "$name" "$root"/data/config/*.ini ;;
  brand_cipher)
    mkdir -p "$corpus/$name"
    for f in "$root"/data/config/*.ini; do
      ASAN_OPTIONS=detect_leaks=0 "$build"/tools/bin/zancrypt --pass-settings "$root/data/config/Zan.ini" \
        "$f" "$corpus/$name/$(basename "$f" .ini).cfg" || echo "zancrypt failed on $f" >&2
    done ;;
  profile_ini) add "$name" "$root"/data/config/*.ini ;;
  persisted_xml) add "$name" "$root"/data/fanlib/database/*/FAC.xml ;;
  grid_layout) add "$name" "$root"/data/layouts/*.ogl "$root"/data/layouts/*/*.ogl ;;
  formula) formulas | add_lines "$name" seed ;;
  formula_condition)
    formulas | grep -oE '(PR|DB)TABLE\([^;]*;[^;]*' | sed 's/^[^;]*;//' | sort -u | add_lines "$name" seed ;;
  piastre_dispatch)
    # The duties of the plate-exchanger tests: Name=value lines, as the harness reads them.
    add "$name" "$root"/tests/platecalc/harness/duties/*.txt "$root"/tests/platecalc/harness/inputs/*.txt ;;
  pictures)
    # The first byte picks the file name: 0 for .svg.
    mkdir -p "$corpus/$name"
    for f in "$root"/data/pictures/*.svg "$root"/data/pictures/*/*.svg; do
      [ -f "$f" ] && { printf '\0'; cat "$f"; } >"$corpus/$name/$(echo "${f#"$root"/}" | tr '/' '_')"
    done ;;
  esac
}

failed=()
for name in "${names[@]}"; do
  bin=$build/fuzzers/fuzz_$name
  if [ ! -x "$bin" ]; then
    echo "== $name: no such harness" >&2
    failed+=("$name")
    continue
  fi
  seed "$name"
  dict=()
  [ -f "$root/fuzz/dicts/$name.dict" ] && dict=(-dict="$root/fuzz/dicts/$name.dict")
  mkdir -p "$build/crashes/$name"
  log=$build/logs/$name.log
  echo "== $name (${seconds} s)"
  LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0 \
    "$bin" "$corpus/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name/" "${dict[@]}" "${extra[@]}" >"$log" 2>&1
  rc=$?
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added):' "$log" | tr '\n' ' '
  echo "corpus: $(find "$corpus/$name" -type f | wc -l) files"
  if [ $rc -ne 0 ]; then
    failed+=("$name")
    echo "   FAILED (exit $rc); log: $log"
    grep -m1 -E '^==[0-9]+==ERROR|^SUMMARY|zan-fuzz:|runtime error' "$log" | sed 's/^/   /'
    grep -E 'Test unit written to' "$log" | sed 's/.*written to /   reproducer: /'
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]} (reproducers in $build/crashes/)"
  exit 1
fi
echo "fuzz: ${#names[@]} harnesses ran ${seconds} s each without a fault"
