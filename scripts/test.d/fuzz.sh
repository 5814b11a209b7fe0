#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time under ASan/UBSan,
# starting from its seed corpus in fuzz/corpus/<target>/ when there is one. Seeds are copied to
# a scratch corpus in the build folder so that the run never adds files to the repository.
# The runs start in build/linux-fuzz with relative paths, as a run by hand would: the corpus in
# corpus/<target>, the artifacts (crashing inputs) kept in artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${VESDOC_FUZZ_SECONDS:-25}
cmake --preset linux-fuzz >/dev/null
cmake --build --preset linux-fuzz -j "$(nproc)"
cd build/linux-fuzz
mkdir -p artifacts corpus
shopt -s nullglob
for target in fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  rm -rf "corpus/$name"
  mkdir -p "corpus/$name"
  if [ -d "../../fuzz/corpus/$name" ]; then cp -r "../../fuzz/corpus/$name/." "corpus/$name/"; fi
  echo "fuzzing $name for ${seconds}s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timeout $((seconds + 60)) "$target" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix=artifacts/ -print_final_stats=1 "corpus/$name" >"$name.log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$name.log" >&2
    echo "$name failed (status $status); log build/linux-fuzz/$name.log," \
      "inputs in build/linux-fuzz/artifacts/" >&2
    exit 1
  fi
  grep -E '^(Done|stat::(number_of_executed_units|new_units_added))' "$name.log" || true
done
