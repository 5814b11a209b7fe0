#!/usr/bin/env bash
# Builds the library and runs the demo host on the bundled sample installation. The setup and
# the build say one line each; their output goes to logs under build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/logged.sh
bash scripts/setup.sh
log=build/demo-build.log
echo "build: the library, the demo host and the sample installation (log: $log)"
mkdir -p build && : >"$log"
logged "$log" cmake --preset linux
logged "$log" cmake --build --preset linux -j "$(nproc)" --target demo_host sample_installation
sample=$PWD/build/linux/sample
export VESDOC_PROFILE=$sample/win.ini VESDOC_DRIVES=$sample/drives
export VESDOC_HOST_PROGRAM='C:\SUITE\BIN\demo_host.exe'
# The user's answers in the two dialogs (no terminal prompt in the demo).
export VESDOC_REPORT_FORMAT='choice2 cover ok' VESDOC_SUBSTITUTE='close pick:Q345R ok'
exec build/linux/examples/demo_host "$@"
