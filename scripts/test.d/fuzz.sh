#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time under ASan/UBSan,
# starting from its seed corpus in fuzz/corpus/<target>/ when there is one. Seeds are copied to
# a scratch corpus so that the run never adds files to the repository.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${VESDOC_FUZZ_SECONDS:-25}
cmake --preset linux-fuzz >/dev/null
cmake --build --preset linux-fuzz -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shopt -s nullglob
for target in build/linux-fuzz/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$work/$name
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$corpus/"; fi
  echo "fuzzing $name for ${seconds}s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timeout $((seconds + 60)) "$target" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$work/" -print_final_stats=1 "$corpus" >"$work/$name.log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/$name.log" >&2
    echo "$name failed (status $status)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::(number_of_executed_units|new_units_added))' "$work/$name.log" || true
done
