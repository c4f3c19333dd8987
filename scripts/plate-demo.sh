#!/usr/bin/env bash
# The plate heat-exchanger library as a client runs it, for the headless
# `make run`: the staged libostrel registered in a temporary class registry,
# then the winter sample's free selection through hxsel, summed up.
#
#   scripts/plate-demo.sh <build folder>
set -euo pipefail
build="$1"
hxsel="$build/tools/bin/hxsel"
sample="tests/platecalc/harness/inputs/winter-select.txt"
registry="$(mktemp -d "${TMPDIR:-/tmp}/zan-plates-XXXXXX")"
trap 'rm -rf "$registry"' EXIT
export ZAN_CLASS_REGISTRY="$registry/Classes.reg"
"$hxsel" register >/dev/null
"$hxsel" select "$sample" >"$registry/out.tsv"
echo "Plate heat exchangers (hxsel select $sample)"
awk -F'\t' '
    NR == 1 { print "  " $1 " " $2; next }
    NR == 2 { for (i = 1; i <= NF; i++) col[$i] = i; next }
    NR <= 7 {
        printf "  series %2s size %2s pitch %2s: pack %5.0f mm, %6.1f Pa, ratio %5.1f %%, %6.1f kW, %5.1f kg, price %6.0f\n",
            $col["CodiceSerie"], $col["CodiceModello"], $col["CodicePasso"], $col["LunghezzaAlettata"],
            $col["PerditaCarico"], $col["TemperatureRatio"], $col["Potenza"], $col["PesoTotale"], $col["Prezzo"]
    }' "$registry/out.tsv"
