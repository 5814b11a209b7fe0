#!/usr/bin/env bash
# The Windows DLL: cross-build, its export table against vesdoc.def and the hosts' header, its
# imports against the system DLLs, the shipping folder, and under Wine the test suite against
# the Win32 backend and the shipped DLL in its hosts.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/mingw-i686
dist=build/vesdoc-win32

cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$(nproc)"
python3 scripts/windows/check_exports.py "$build/vesdoc.dll" src/exports/vesdoc.def \
  include/vesdoc/vesdoc.h

echo "the shipping folder: $dist"
rm -rf "$dist"
cmake --install "$build" --strip >/dev/null
shipped=$(cd "$dist" && ls | tr '\n' ' ')
[ "$shipped" = "libvesdoc.dll.a vesdoc.dll vesdoc.h " ] || {
  echo "$dist holds $shipped" >&2
  exit 1
}
if i686-w64-mingw32-objdump -h "$dist/vesdoc.dll" | grep -q '\.debug'; then
  echo "$dist/vesdoc.dll is not stripped" >&2
  exit 1
fi

source scripts/windows/wine_session.sh
wine_session_start "$build"
cp "$dist/vesdoc.dll" "$build"/tests/*.exe "$WINE_SCRATCH/bin/"
echo "the test suite under Wine"
wine_gtest vesdoc_tests.exe
echo "a host of vesdoc.h, linked with the import library of $dist"
wine_run 60 vesdoc_linked_host.exe
echo "an old host: vesdoc.dll by LoadLibraryA, every export of vesdoc.def by name"
cp src/exports/vesdoc.def "$WINE_SCRATCH/bin/"
# The shared runtime of another mingw-built component, which one of its hosts loads first; for
# that test only, the DLL never needs it.
mkdir -p "$WINE_SCRATCH/bin/mingw-runtime"
for dll in libgcc_s_dw2-1.dll libwinpthread-1.dll; do
  cp "$(i686-w64-mingw32-g++-posix -print-file-name="$dll")" "$WINE_SCRATCH/bin/mingw-runtime/"
done
wine_run 300 vesdoc_host_program.exe 'T:\bin\vesdoc.def'
