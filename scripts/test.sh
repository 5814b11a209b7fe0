#!/usr/bin/env bash
# The whole check: build and test on Linux, the same under the sanitizers, the Windows
# cross-build with its export check and the suite under Wine, and bounded fuzz runs. It first
# installs what the machine lacks, so that a fresh machine needs no other command.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
bash scripts/setup.sh

step() { printf '\n==== %s\n' "$*"; }

step "linux: build and test"
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs"

step "linux-asan: build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset linux-asan >/dev/null
cmake --build --preset linux-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset linux-asan -j "$jobs"

for extra in scripts/test.d/*.sh; do
  [ -e "$extra" ] || continue
  step "$(basename "$extra" .sh)"
  bash "$extra"
done
step "all checks passed"
