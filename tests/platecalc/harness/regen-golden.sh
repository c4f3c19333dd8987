#!/usr/bin/env bash
# Rewrites the golden outputs of the harness duties from a built hxsel:
# golden/duties/<name>.tsv for every duties/<name>.txt, and <name>.json for
# the duties marked "# golden: json". Duties named select-* run "hxsel
# select", the others "hxsel verify". The library is registered in a
# temporary class registry of its own, so the user's registry is untouched.
#
#   tests/platecalc/harness/regen-golden.sh [build folder]   (default build/test)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${1:-$root/build/test}"
hxsel="$build/tools/bin/hxsel"
if [[ ! -x "$hxsel" ]]; then
    echo "regen-golden: no hxsel at $hxsel; build the hxsel and ostrel targets first" >&2
    exit 1
fi

registry="$(mktemp -d "${TMPDIR:-/tmp}/ostrel-golden-XXXXXX")"
trap 'rm -rf "$registry"' EXIT
export ZAN_CLASS_REGISTRY="$registry/Classes.reg"
export LC_ALL=C
"$hxsel" register >/dev/null

golden="$here/golden/duties"
mkdir -p "$golden"
rm -f "$golden"/*.tsv "$golden"/*.json
count=0
for duty in "$here"/duties/*.txt; do
    name="$(basename "$duty" .txt)"
    mode=verify
    [[ "$name" == select-* ]] && mode=select
    "$hxsel" "$mode" "$duty" >"$golden/$name.tsv"
    if grep -qx '# golden: json' "$duty"; then
        "$hxsel" "$mode" --format=json "$duty" >"$golden/$name.json"
    fi
    count=$((count + 1))
done
echo "regen-golden: $count duties written to $golden"
