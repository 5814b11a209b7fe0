#!/usr/bin/env bash
# Runs every benchmark of bench/ twice: on Linux against the POSIX backend, and under Wine
# against the DLL's code (the mingw-i686 build, Win32 backend, its baselines through the mingw
# runtime); then prints one table: road, workload, goal, Linux ratio (CPU time), Windows ratio
# (wall time: Wine's CPU clock is too coarse and leaves out the work of its server).
# Arguments go to every benchmark program (--reps=N, --filter=TEXT, --skip=TEXT, see
# bench/harness.h). BENCH_NO_BUILD=1 runs what is built; BENCH_ONLY=linux or windows runs one side.
# The outputs stay in build/bench-results.
set -euo pipefail
cd "$(dirname "$0")/.."
results=build/bench-results
mkdir -p "$results"
only=${BENCH_ONLY:-}
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

if [ -z "${BENCH_NO_BUILD:-}" ]; then
  if [ "$only" != windows ]; then
    cmake --preset linux >/dev/null
    cmake --build --preset linux -j "$jobs"
  fi
  if [ "$only" != linux ]; then
    cmake --preset mingw-i686 >/dev/null
    cmake --build --preset mingw-i686 -j "$jobs"
  fi
fi

benches=()
for b in bench/*_bench.cc; do benches+=("$(basename "$b" .cc)"); done

if [ "$only" != windows ]; then
  rm -f "$results"/linux-*.txt
  for b in "${benches[@]}"; do
    echo "== linux: $b"
    "build/linux/bench/$b" "$@" | tee "$results/linux-$b.txt"
  done
fi

if [ "$only" != linux ]; then
  rm -f "$results"/windows-*.txt
  # shellcheck source=scripts/windows/wine_session.sh
  source scripts/windows/wine_session.sh
  wine_session_start build/mingw-i686
  cp build/mingw-i686/bench/*_bench.exe "$WINE_SCRATCH/bin/"
  # The folder-size case is the POSIX backend's: Wine looks a new name up by listing the folder
  # itself, so there it would time Wine. BENCH_WINE_ALL=1 runs it anyway.
  wine_args=("$@")
  if [ -z "${BENCH_WINE_ALL:-}" ] && [[ " $* " != *" --skip="* ]]; then
    wine_args+=("--skip=into an empty tem")
  fi
  for b in "${benches[@]}"; do
    [ -f "build/mingw-i686/bench/$b.exe" ] || continue  # memory_bench is Linux's alone
    echo "== windows (Wine): $b"
    wine_run 3600 "$b.exe" "${wine_args[@]}" | tr -d '\r' | tee "$results/windows-$b.txt"
  done
fi

python3 - "$results" <<'PY'
import glob, os, sys

results = sys.argv[1]
rows, seen = {}, []
for side in ("linux", "windows"):
    for path in sorted(glob.glob(os.path.join(results, side + "-*.txt"))):
        for line in open(path, encoding="utf-8", errors="replace"):
            f = line.rstrip("\n").split("\t")
            if f[0] != "@result" or len(f) < 9:
                continue
            key = (f[1], f[2])
            if key not in rows:
                rows[key] = {"goal": float(f[5])}
                seen.append(key)
            # Linux by CPU time, Windows by wall time.
            rows[key][side] = float(f[3] if side == "linux" else f[4])

def cell(row, side):
    if side not in row:
        return "-"
    v = row[side]
    if v != v:  # NaN: no usable clock readings
        return "-"
    return f"{v:.2f}" + (" (over)" if v > row["goal"] else "")

print()
print("| road | workload | goal | Linux ratio (CPU) | Windows ratio (Wine, wall) |")
print("|---|---|---|---|---|")
for key in seen:
    r = rows[key]
    print(f"| {key[0]} | {key[1]} | {r['goal']:g} | {cell(r, 'linux')} | {cell(r, 'windows')} |")
PY
