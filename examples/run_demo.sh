#!/usr/bin/env bash
# run_demo.sh BUILD [ARGS...]: runs the demo host of the build folder BUILD on the sample
# installation laid out there, with the user's answers in the two dialogs (the demo asks
# nothing on the terminal).
set -euo pipefail
build=$(cd "${1:?usage: run_demo.sh BUILD [ARGS...]}" && pwd)
shift
sample=$build/sample
export VESDOC_PROFILE=$sample/win.ini VESDOC_DRIVES=$sample/drives
export VESDOC_HOST_PROGRAM='C:\SUITE\BIN\demo_host.exe'
export VESDOC_REPORT_FORMAT='choice2 cover ok' VESDOC_SUBSTITUTE='close pick:Q345R ok'
exec "$build/examples/demo_host" "$@"
