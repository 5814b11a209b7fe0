#!/usr/bin/env bash
# Installs what a fresh machine lacks for the build, the tests, the benchmarks and the fuzzers.
# It says in one line what it installs (or that nothing is missing); the package manager writes
# to build/setup.log, whose end is shown when the install fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/logged.sh
log=build/setup.log
need=()     # packages to install
foreign=()  # architectures the packages need that dpkg does not know yet
# Installed and configured: a removed package whose configuration is left is not enough.
have() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }
for pkg in cmake ninja-build g++ clang libgtest-dev googletest libbenchmark-dev python3 \
  libclang-rt-14-dev clang-tidy clang-format; do
  have "$pkg" || need+=("$pkg")
done
for extra in scripts/setup.d/*.sh; do
  [ -e "$extra" ] || continue
  # shellcheck source=/dev/null
  source "$extra"
done
if [ ${#need[@]} -eq 0 ]; then
  echo "setup: nothing missing"
  exit 0
fi
echo "setup: installing ${need[*]} (log: $log)"
mkdir -p "$(dirname "$log")"
: >"$log"
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
for arch in "${foreign[@]}"; do
  logged "$log" as_root dpkg --add-architecture "$arch"
done
# Another install on the machine may hold the lock for a while: wait for it rather than fail.
apt=(as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
logged "$log" "${apt[@]}" update
logged "$log" "${apt[@]}" install -y --no-install-recommends "${need[@]}"
