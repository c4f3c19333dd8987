#!/usr/bin/env bash
# Cloud sharing on the storage emulator: Azurite started on free loopback
# ports (in memory), an installation of the program pointed at it (private
# settings, profile and credentials file), the company's tables, container
# and users made by cloudadmin, then the program run headless: its demo
# offer shared by user 1, opened by user 2 (held), refused to user 3,
# unlocked and opened by user 3, with the lock states and status records.
#
#   scripts/cloud-demo.sh [build folder, default build/run]
#
# The build folder stays as it was: the program runs from a private copy of
# its folder, whose brand configuration has remote projects on
# (REMOTEPROJECT=1; the shipped demo brand has them off). Everything goes
# with the emulator when the script ends, however it ends.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/run}"
[ -d "$build" ] || { echo "cloud-demo: no build folder $build" >&2; exit 1; }
build="$(cd "$build" && pwd)"
stage="$build/stage"
bin="$build/tools/bin"
azurite="$root/tools/azurite/node_modules/.bin/azurite"
for f in "$stage/zan" "$stage/Zan.ini" "$bin/cloudadmin" "$bin/zancrypt"; do
  [ -x "$f" ] || [ -f "$f" ] || { echo "cloud-demo: $f is missing (build the folder first)" >&2; exit 1; }
done
command -v node >/dev/null || { echo "cloud-demo: node is missing (scripts/setup.sh installs it)" >&2; exit 1; }
[ -x "$azurite" ] || { echo "cloud-demo: Azurite is missing (run scripts/setup.sh)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/zan-cloud-demo-XXXXXX")"
azurite_pid=""
cleanup() {
  if [ -n "$azurite_pid" ]; then
    # Its own process group (setsid): whatever it started ends with it.
    kill -TERM -- "-$azurite_pid" 2>/dev/null || kill -TERM "$azurite_pid" 2>/dev/null || true
    wait "$azurite_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The emulator with its published development account, on ports the system gives it.
setsid node "$azurite" --silent --inMemoryPersistence --skipApiVersionCheck --loose --disableTelemetry \
  --blobHost 127.0.0.1 --blobPort 0 --tableHost 127.0.0.1 --tablePort 0 --queueHost 127.0.0.1 --queuePort 0 \
  </dev/null >"$work/azurite.log" 2>&1 &
azurite_pid=$!
port() {
  sed -n "s#.*Azurite $1 service is successfully listening at http://127\.0\.0\.1:\([0-9]*\).*#\1#p" \
    "$work/azurite.log" | head -n 1
}
blob_port="" table_port=""
for _ in $(seq 300); do
  blob_port="$(port Blob)" table_port="$(port Table)"
  [ -n "$blob_port" ] && [ -n "$table_port" ] && break
  kill -0 "$azurite_pid" 2>/dev/null || { echo "cloud-demo: Azurite ended at start:" >&2; cat "$work/azurite.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$blob_port" ] && [ -n "$table_port" ] || { echo "cloud-demo: Azurite did not answer within 30 s" >&2; exit 1; }
account="devstoreaccount1"
key="Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw=="

# A private user: home, settings, data; nothing of the caller's installation.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
unset ZAN_CLOUD_PASSPHRASE ZAN_CONFIG_PASSPHRASE
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Zan" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/run"
chmod 700 "$work"
# The installation's cloud settings and the credentials' pass phrase (a new one each run).
pass="cloud-demo-$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
umask 077
cat >"$XDG_CONFIG_HOME/Zan/Zan.ini" <<EOF
[Cloud]
TableEndpoint=http://127.0.0.1:$table_port/$account
BlobEndpoint=http://127.0.0.1:$blob_port/$account
[Security]
CloudPassPhrase=$pass
EOF
# The profile of the demo brand (BRAND_REG Tavio): the cloud on, user 1 of agency 0000.
cat >"$XDG_CONFIG_HOME/Zan/Tavio.ini" <<EOF
[Options]
CLOUDACT=1
IDUTENTE=1
AGENZIA=0000
EOF
# The credentials file in the current folder of the run: account, key,
# alternate key, enciphered with the pass phrase (never written plain).
printf '%s\n%s\n%s\n' "$account" "$key" "$key" |
  ZAN_DEMO_PASS="$pass" "$bin/zancrypt" --pass-env ZAN_DEMO_PASS /dev/stdin "$work/run/azure.cfg"

# The program's folder, copied (the executable linked where it can be), with
# the demo brand configuration enciphered again with remote projects on.
program="$work/program"
mkdir "$program"
for entry in "$stage"/*; do
  case "$(basename "$entry")" in
    zan | demo | ZanTavioAhu.cfg | ZanTavioAhuJov.cfg) ;;
    *) cp -a "$entry" "$program/" ;;
  esac
done
ln "$stage/zan" "$program/zan" 2>/dev/null || cp "$stage/zan" "$program/zan"
sed 's/^REMOTEPROJECT=.*/REMOTEPROJECT=1/' "$root/data/config/ZanTavioAhu.ini" |
  "$bin/zancrypt" --pass-settings "$program/Zan.ini" /dev/stdin "$program/ZanTavioAhu.cfg"

cd "$work/run"
echo "== cloudadmin seed (Azurite: tables on port $table_port, blobs on port $blob_port)"
"$bin/cloudadmin" seed
echo "== zan, headless"
if ! env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program/zan" >"$work/zan.out" 2>"$work/zan.err"; then
  echo "cloud-demo: the headless run failed:" >&2
  tail -n 20 "$work/zan.err" >&2
  exit 1
fi
grep '^cloud: ' "$work/zan.out" || true
sed -n '/^Cloud sharing/,$p' "$work/zan.out"
echo "== cloudadmin status"
"$bin/cloudadmin" status
echo "== cloudadmin offers"
"$bin/cloudadmin" offers
