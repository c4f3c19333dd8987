#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted with the project's
# .clang-format; with --fix, formats them in place (`make format`).
# clang-format 14 (Debian 12's, installed by scripts/setup.sh): other versions
# lay some constructs out differently, so they are refused rather than trusted.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
[ "${1:-}" = "--fix" ] && fix=1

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

# One run over all files; its complaints name the files ("<file>:<line>:<col>: error: ...").
status=0
out=$(list_files | xargs -0 -r "$cf" --dry-run -Werror 2>&1) || status=$?
mapfile -t bad < <(printf '%s\n' "$out" |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)

if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: ${#bad[@]} file(s) differ from the project's .clang-format:" >&2
  printf '  %s\n' "${bad[@]}" >&2
  echo "Fix: run \`make format\` (or clang-format -i <file>) and commit the result." >&2
  exit 1
fi
if [ $status -ne 0 ]; then
  printf '%s\n' "$out" >&2
  echo "check-format: $cf failed (status $status)" >&2
  exit 2
fi
echo "check-format: $(list_files | tr -cd '\0' | wc -c) files formatted"
