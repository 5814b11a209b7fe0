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
exec bash examples/run_demo.sh build/linux "$@"
