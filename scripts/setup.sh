#!/usr/bin/env bash
# Installs what a fresh machine lacks for the build, the tests, the benchmarks and the fuzzers.
set -euo pipefail
need=()
have() { dpkg -s "$1" >/dev/null 2>&1; }
for pkg in cmake ninja-build g++ clang libgtest-dev googletest libbenchmark-dev python3 \
  libclang-rt-14-dev; do
  have "$pkg" || need+=("$pkg")
done
for extra in "$(dirname "$0")"/setup.d/*.sh; do
  [ -e "$extra" ] || continue
  # shellcheck source=/dev/null
  source "$extra"
done
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
