#!/usr/bin/env bash
# The Windows DLL: cross-build, its export table against vesdoc.def and the hosts' header, and
# its imports against the system DLLs.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/mingw-i686

cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$(nproc)"
python3 scripts/windows/check_exports.py "$build/vesdoc.dll" src/exports/vesdoc.def \
  include/vesdoc/vesdoc.h
