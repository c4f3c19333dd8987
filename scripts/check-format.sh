#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted with the project's
# .clang-format; with --fix, formats them in place (`make format`).
# clang-format 14 (Debian 12's, installed by scripts/setup.sh): other versions
# lay some constructs out differently, so they are refused rather than trusted.
set -euo pipefail
cd "$(dirname "$0")/.."

# --cache FILE: the files found formatted by the last run, with their content
# hashes; a file whose bytes have not changed since is not checked again.
fix=0
cache=""
while [ $# -gt 0 ]; do
  case "$1" in
    --fix) fix=1 ;;
    --cache) cache="${2:?--cache takes a file}"; shift ;;
    *) echo "check-format: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

cf=""
for c in clang-format-14 clang-format; do
  if command -v "$c" >/dev/null; then cf="$c"; break; fi
done
if [ -z "$cf" ]; then
  echo "check-format: clang-format not found (scripts/setup.sh installs it)" >&2
  exit 2
fi
version=$("$cf" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != "14" ]; then
  echo "check-format: $cf is version ${version:-unknown}; the project's format is that of clang-format 14" >&2
  exit 2
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: not a git checkout: the files to check are those git knows" >&2
  exit 2
fi
list_files() { git ls-files -z '*.cpp' '*.h'; }

if [ $fix -eq 1 ]; then
  list_files | xargs -0 -r "$cf" -i
  exit 0
fi

jobs=$(nproc 2>/dev/null || echo 4)
all=$(mktemp)
todo=$(mktemp)
trap 'rm -f "$all" "$todo"' EXIT
# "<hash>  <file>" for every file git knows.
list_files | xargs -0 -r sha1sum >"$all"
# The cache is only good for the same formatter and the same style file.
stamp="# $("$cf" --version | tr -s ' ') $(sha1sum .clang-format | cut -d' ' -f1)"
if [ -n "$cache" ] && [ -f "$cache" ] && [ "$(head -n 1 "$cache")" = "$stamp" ]; then
  grep -vxF -f <(tail -n +2 "$cache") "$all" >"$todo" || true
else
  cp "$all" "$todo"
fi

# The files to check, in parallel batches; complaints name the files
# ("<file>:<line>:<col>: error: ...").
status=0
out=$(cut -c43- "$todo" | tr '\n' '\0' |
  xargs -0 -r -P "$jobs" -n 40 "$cf" --dry-run -Werror 2>&1) || status=$?
mapfile -t bad < <(printf '%s\n' "$out" |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)

if [ ${#bad[@]} -eq 0 ] && [ $status -ne 0 ]; then
  printf '%s\n' "$out" >&2
  echo "check-format: $cf failed (status $status)" >&2
  exit 2
fi
if [ -n "$cache" ]; then
  # Every file but the unformatted ones is known good now.
  mkdir -p "$(dirname "$cache")"
  { echo "$stamp"
    printf '%s\n' "${bad[@]}" | awk 'NR == FNR { if ($0 != "") bad[$0] = 1; next }
      !(substr($0, 43) in bad)' - "$all"; } >"$cache.tmp"
  mv "$cache.tmp" "$cache"
fi
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: ${#bad[@]} file(s) differ from the project's .clang-format:" >&2
  printf '  %s\n' "${bad[@]}" >&2
  echo "Fix: run \`make format\` (or clang-format -i <file>) and commit the result." >&2
  exit 1
fi
echo "check-format: $(wc -l <"$all") files formatted ($(wc -l <"$todo") checked)"
