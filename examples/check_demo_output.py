#!/usr/bin/env python3
"""check_demo_output.py RUN_DEMO BUILD: the demo reads in order.

Runs the demo with standard output and standard error in one pipe, as a reader who pipes it
through a pager sees it, and the library's message log beside it. The first line must be the
demo's own; every message box the library showed must stand on lines of its own, in the order of
the log, right after a line of the demo saying what it shows on purpose (the main road shows no
failure). The demo shows one box on purpose, so an empty log is a failure too.
"""
import os
import subprocess
import sys
import tempfile

TITLE = "vesdoc demo host on the sample installation"
ANNOUNCEMENT = "on purpose"


def boxes(log_bytes):
    """The message log's boxes as the backend writes them to standard error, in UTF-8."""
    out = []
    for record in log_bytes.split(b"\x1e"):
        if not record:
            continue
        _kind, title, text = record.split(b"\x1f")
        out.append("[%s] %s" % (title.decode("gbk"), text.decode("gbk")))
    return out


def main():
    run_demo, build = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "messages")
        env = dict(os.environ, VESDOC_MESSAGE_LOG=log)
        run = subprocess.run(["bash", run_demo, build], env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        output = run.stdout.decode("utf-8", "replace")
        shown = boxes(open(log, "rb").read()) if os.path.exists(log) else []
    lines = output.split("\n")
    failures = []
    if run.returncode != 0:
        failures.append("the demo ended with status %d" % run.returncode)
    if lines[0] != TITLE:
        failures.append("first line is not the demo's own: %r" % lines[0])
    if not shown:
        failures.append("no message box in the log; the demo shows one on purpose")
    at = 0
    for box in shown:
        box_lines = box.split("\n")
        found = next((i for i in range(at, len(lines) - len(box_lines) + 1)
                      if lines[i:i + len(box_lines)] == box_lines), None)
        if found is None:
            failures.append("message box not on lines of its own, in order: %r" % box)
            continue
        if found == 0 or ANNOUNCEMENT not in lines[found - 1]:
            failures.append("message box without a line announcing it: %r after %r"
                            % (box, lines[found - 1] if found else ""))
        at = found + len(box_lines)
    for failure in failures:
        print(failure)
    if failures:
        print("--- the demo's output:\n" + output)
        return 1
    print("%d lines, %d message boxes, each announced on a line of its own"
          % (len(lines), len(shown)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
