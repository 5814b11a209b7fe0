#!/usr/bin/env python3
"""Checks vesdoc.dll against vesdoc.def and the hosts' header.

- The DLL's export table holds exactly the export names of vesdoc.def, no name more, none less.
- vesdoc.def maps exactly the entries that include/vesdoc/vesdoc.h declares with VESDOC_API.
- The DLL imports system DLLs only (no runtime DLL of the compiler).
- Every export defined in src/exports (beside vesdoc.def) runs its body under the entry guard.

usage: check_exports.py DLL DEF HEADER [OBJDUMP]
"""
import glob
import os
import re
import subprocess
import sys

ALLOWED_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll",
    "msvcrt.dll", "ole32.dll", "oleaut32.dll", "shell32.dll", "user32.dll",
}


def def_entries(path):
    """(export name, C name, is data) for each line of the EXPORTS section."""
    entries = []
    in_exports = False
    for raw in open(path, encoding="ascii"):
        line = raw.split(";", 1)[0].strip()
        if not line:
            continue
        if re.fullmatch(r"EXPORTS", line):
            in_exports = True
            continue
        if re.match(r"(LIBRARY|NAME|DESCRIPTION|VERSION|HEAPSIZE|STACKSIZE|SECTIONS)\b", line):
            in_exports = False
            continue
        if not in_exports:
            continue
        m = re.fullmatch(r'("[^"]+"|\S+?)\s*=\s*(\S+)(\s+DATA)?', line)
        if not m:
            sys.exit(f"{path}: cannot read export line: {raw.rstrip()}")
        entries.append((m.group(1).strip('"'), m.group(2), m.group(3) is not None))
    return entries


def header_names(path):
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"#[^\n]*", "", text)  # the VESDOC_API definitions themselves
    functions = set(re.findall(r"\bVESDOC_API\b[^;{(]*?\b(\w+)\s*\(", text))
    variables = set(re.findall(r"\bVESDOC_API\s+extern\b[^;(]*?\b(\w+)\s*;", text))
    return functions, variables


def unguarded_exports(export_dir):
    """Exports of src/exports/*.cc whose body does not go through guarded/guardedVoid."""
    found = []
    for path in sorted(glob.glob(os.path.join(export_dir, "*.cc"))):
        text = open(path, encoding="utf-8").read()
        for m in re.finditer(r"\bVESDOC_API\b[^;{=]*?\b(\w+)\s*\([^;{]*?\)\s*\{", text):
            depth, i = 1, m.end()
            while depth and i < len(text):
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                i += 1
            if not re.search(r"\bguarded(Void)?\b", text[m.end():i]):
                found.append(f"{os.path.basename(path)}: {m.group(1)}")
    return found


def dll_tables(dll, objdump):
    out = subprocess.run([objdump, "-p", dll], check=True, capture_output=True,
                         text=True).stdout
    exports, imports = [], []
    in_names = False
    for line in out.splitlines():
        m = re.match(r"\s*DLL Name:\s*(\S+)", line)
        if m:
            imports.append(m.group(1))
        if line.startswith("[Ordinal/Name Pointer] Table"):
            in_names = True
            continue
        if in_names:
            m = re.match(r"\s*\[\s*\d+\]\s+(\S+)", line)
            if m:
                exports.append(m.group(1))
            elif line.strip() == "" or not line.startswith(("\t", " ")):
                in_names = False
    return exports, imports


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    dll, deffile, header = sys.argv[1:4]
    objdump = sys.argv[4] if len(sys.argv) == 5 else "i686-w64-mingw32-objdump"
    failures = []

    entries = def_entries(deffile)
    wanted = [e[0] for e in entries]
    exports, imports = dll_tables(dll, objdump)
    for name in sorted(set(wanted) - set(exports)):
        failures.append(f"missing from the DLL's export table: {name}")
    for name in sorted(set(exports) - set(wanted)):
        failures.append(f"exported but not in vesdoc.def: {name}")
    for name in sorted({n for n in wanted if wanted.count(n) > 1}):
        failures.append(f"listed twice in vesdoc.def: {name}")

    functions, variables = header_names(header)
    code_names = {e[1] for e in entries if not e[2]}
    data_names = {e[1] for e in entries if e[2]}
    for name in sorted(functions - code_names):
        failures.append(f"declared in vesdoc.h but not mapped by vesdoc.def: {name}")
    for name in sorted(code_names - functions):
        failures.append(f"mapped by vesdoc.def but not declared in vesdoc.h: {name}")
    for name in sorted(variables ^ data_names):
        failures.append(f"exported variable not both in vesdoc.h and as DATA in vesdoc.def: {name}")

    for name in imports:
        if name.lower() not in ALLOWED_DLLS:
            failures.append(f"imports a DLL that is not a system DLL: {name}")

    for name in unguarded_exports(os.path.dirname(os.path.abspath(deffile))):
        failures.append(f"export without the entry guard: {name}")

    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1
    print(f"{dll}: {len(exports)} exports as in vesdoc.def; imports {', '.join(imports)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
