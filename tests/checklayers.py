#!/usr/bin/env python3
"""Does every folder of src/ include only the folders below it?

usage: checklayers.py SOURCE_DIR

The folders include one another in one direction only (docs/architecture.md).
Prints each include that reaches up or sideways, with its file and line, and
exits 1 if there is one."""
import os
import re
import sys

# What each folder may include besides itself; src/main.cpp may include any.
MAY_INCLUDE = {
    "app": {"settings", "about", "notices", "tray", "widgets", "platform", "base"},
    "settings": {"notices", "widgets", "platform", "base"},
    "about": {"widgets", "platform", "base"},
    "notices": {"widgets", "platform", "base"},
    "widgets": {"platform", "base"},
    "tray": {"platform", "base"},
    "platform": {"base"},
    "base": set(),
    "audio": set(),
}
# Single headers a folder may include from a folder it otherwise may not: the
# program feeds the audio helper the lines of its protocol.
MAY_INCLUDE_FILES = {
    "notices": {"audio/protocol.h"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def faults(src):
    found = []
    for folder in sorted(os.listdir(src)):
        top = os.path.join(src, folder)
        if not os.path.isdir(top):
            continue
        if folder not in MAY_INCLUDE:
            found.append(f"src/{folder}: a folder the layers do not place "
                         "(add it to tests/checklayers.py and docs/architecture.md)")
            continue
        allowed = MAY_INCLUDE[folder] | {folder}
        for root, _, files in os.walk(top):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        if target.startswith("."):
                            # A path from the file's own folder: name it from src/.
                            target = os.path.relpath(
                                os.path.normpath(os.path.join(root, target)), src)
                        if "/" not in target:
                            continue
                        used = target.split("/", 1)[0]
                        if used not in MAY_INCLUDE or used in allowed:
                            continue
                        if target in MAY_INCLUDE_FILES.get(folder, set()):
                            continue
                        found.append(f"{os.path.relpath(path, os.path.dirname(src))}:{number}: "
                                     f"src/{folder} includes \"{target}\"")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = faults(os.path.join(sys.argv[1], "src"))
    for fault in found:
        print(fault)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
