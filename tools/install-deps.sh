#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# As root it runs apt-get itself; otherwise it prints the line to run.
# When another install holds the package manager's lock (a fresh machine updating itself), it
# waits for it, up to 10 minutes, instead of failing at once.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-dejavu-core libpixman-1-dev zlib1g-dev libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev googletest libgmock-dev libbenchmark-dev)
# clang and its sanitizer runtimes (libFuzzer): the fuzz targets and the clang build of ./test.sh.
packages+=(clang-14 libclang-rt-14-dev)
# ccache: a rebuild of another checkout of the same sources compiles from its cache.
packages+=(ccache)
lock_wait=600
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# apt-get, waiting for the lock: apt itself waits for the dpkg lock (DPkg::Lock::Timeout); the
# package lists' lock of "update" is not covered by that, so a lock failure is retried meanwhile.
apt_get() {
  local err waited=0 status
  err="$(mktemp)"
  while :; do
    status=0
    apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>"$err" || status=$?
    cat "$err" >&2
    if [ "$status" -ne 0 ] && [ "$waited" -lt "$lock_wait" ] && grep -qiE "could not get lock|unable to (acquire|lock)" "$err"; then
      echo "Another install holds the package manager's lock; waiting for it (${waited}s so far)"
      sleep 10
      waited=$((waited + 10))
      continue
    fi
    rm -f "$err"
    return "$status"
  done
}

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_get install -y "${missing[@]}" || { apt_get update && apt_get install -y "${missing[@]}"; }
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get -o DPkg::Lock::Timeout=$lock_wait install ${missing[*]}"
  exit 1
fi
