#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need
# and that this machine does not have yet. Safe to run again: it does nothing
# when everything is there.
#
#   scripts/setup.sh          what make run, make test and make bench need
#   scripts/setup.sh --fuzz   that and clang with libFuzzer (make fuzz)
set -euo pipefail

# qt6-translations-l10n: Qt's own texts (the standard buttons, the file and
# print dialogs) in the program's language. fonts-liberation2: the sans font
# with Arial's metrics, which the layouts' Arial cells are measured in.
# libreoffice-writer-nogui, libreoffice-calc-nogui: the office suite's
# headless converter, with which a test opens the offer document and the
# workbooks the program writes as a user's office program would.
# python3-ezdxf, python3-matplotlib: an independent DXF reader with which the
# tests open and audit every DXF they write, and its drawing add-on that
# renders one to PNG.
# libocct-*-dev, libtbb-dev: the solid modeller with which the 3D export
# builds its solids and writes STEP (its libraries link TBB). freecad: an
# independent 3D CAD program with which a test imports the exported STEP
# model as a user's CAD program would.
packages=(
  build-essential cmake ninja-build ccache pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libsqlite3-dev libssl-dev libcurl4-openssl-dev zlib1g-dev libminizip-dev
  libxlsxwriter-dev libdxflib-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils fonts-dejavu-core fonts-liberation2 locales qt6-translations-l10n
  libreoffice-writer-nogui libreoffice-calc-nogui
  python3-ezdxf python3-matplotlib
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-data-exchange-dev libocct-ocaf-dev libocct-visualization-dev libtbb-dev freecad
)
# The fuzz build: clang and its runtime libraries (libFuzzer and the
# sanitizers of clang 14 are in libclang-rt-14-dev on Debian 12).
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo to set up: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
