#!/usr/bin/env bash
# Builds the library and runs the demo host on the bundled sample installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target demo_host sample_installation
sample=$PWD/build/linux/sample
export VESDOC_PROFILE=$sample/win.ini VESDOC_DRIVES=$sample/drives
export VESDOC_HOST_PROGRAM='C:\SUITE\BIN\demo_host.exe'
# The user's answers in the two dialogs (no terminal prompt in the demo).
export VESDOC_REPORT_FORMAT='choice2 cover ok' VESDOC_SUBSTITUTE='close pick:Q345R ok'
exec build/linux/examples/demo_host "$@"
