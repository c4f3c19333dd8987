#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need
# and that this machine does not have yet, and the storage emulator of the
# cloud tests (tools/azurite). Safe to run again: it does nothing when
# everything is there.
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

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
apt_install() {
  echo "Installing: $*"
  if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
    echo "Run as root or install sudo to set up: $*" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "$@"
}
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"

# Azurite, the storage emulator the cloud tests run against: the npm package
# pinned in tools/azurite (package-lock.json), installed into that folder by
# the npm client that comes with the machine's Node.js. Without npm, Debian's
# nodejs package brings both (Debian's separate npm package conflicts with a
# Node.js that ships its own npm, so it is never asked for).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ ! -x "$root/tools/azurite/node_modules/.bin/azurite" ]; then
  command -v npm >/dev/null || apt_install nodejs
  command -v npm >/dev/null || { echo "npm is missing: the cloud tests need Node.js with its npm" >&2; exit 1; }
  echo "Installing Azurite into tools/azurite"
  npm ci --prefix "$root/tools/azurite" --no-audit --no-fund --loglevel=error
fi
