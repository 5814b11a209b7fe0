#!/usr/bin/env bash
# The house style and the layers, checked so that a change that breaks them fails: clang-format
# on every C++ file of the repository, clang-tidy (.clang-tidy) on every source of the Linux
# build's compile_commands.json, in parallel, and each include of src/ against the rooms that its
# room may see (the include roots that src/CMakeLists.txt lays out in the build).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/linux
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
status=0

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cc' '*.h')
echo "clang-format: ${#files[@]} files"
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "clang-format: the files above drift; clang-format -i FILE puts them right" >&2
  status=1
fi

[ -f "$build/compile_commands.json" ] || cmake --preset linux >/dev/null
echo "layers: includes of src/ against $build/layers"
for file in $(git ls-files --cached --others --exclude-standard -- 'src/*.cc' 'src/*.h'); do
  room=$(cut -d/ -f2 <<<"$file")
  while IFS=: read -r line text; do
    [[ $text =~ \"([^\"]*)\" ]] || continue
    target=${BASH_REMATCH[1]}
    below=${target%%/*}
    if [[ $target == ../* ]] ||
      { [ -d "src/$below" ] && [ ! -e "$build/layers/$room/$below" ]; }; then
      echo "$file:$line: $room/ may not include \"$target\"" >&2
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done

# Sources of this repository only (not GoogleTest's); generated files have none.
echo "clang-tidy: $jobs jobs over $build/compile_commands.json"
tidy_log=$build/clang-tidy.log
if ! run-clang-tidy -p "$build" -j "$jobs" -quiet \
     "$PWD/(src|tests|tools|examples|bench)/" >"$tidy_log" 2>&1; then
  grep -E '(warning|error):' "$tidy_log" | sort -u >&2 || tail -n 40 "$tidy_log" >&2
  echo "clang-tidy: failed; the whole output is in $tidy_log" >&2
  status=1
fi
exit "$status"
