#!/usr/bin/env python3
"""Prints the runtime dependency closure of the program's Debian package and
of its peers (workrave, rsibreak, safeeyes): packages and installed MiB, with
ratios.

The walk: breadth first from the package's Depends (and Pre-Depends), along
`apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks
--no-replaces --no-enhances`; of alternatives the first, of a virtual package
its first provider; Installed-Size summed. The built-in voice's library,
which the package recommends, is added on a line of its own.

    bench/closure.py [our .deb]     (default: the newest build/package/*.deb, made by
                                     the package_build test)
"""
import glob
import os
import re
import subprocess
import sys

FLAGS = ["--no-recommends", "--no-suggests", "--no-conflicts", "--no-breaks",
         "--no-replaces", "--no-enhances"]
PEERS = ["workrave", "rsibreak", "safeeyes"]
# What the closure must not hold: FFmpeg, GStreamer, an audio server.
HEAVY = re.compile(r"^(libavcodec|libavformat|libavutil|libswresample|libgstreamer|gstreamer1\.0-|"
                   r"pulseaudio$|pipewire$|pipewire-pulse$)")


def apt(*args):
    return subprocess.run(["apt-cache", *args], capture_output=True, text=True).stdout


def first_choices(field):
    """The first alternative of each entry of a Depends field."""
    names = []
    for entry in field.split(","):
        entry = entry.strip()
        if entry:
            names.append(re.split(r"[ (|:]", entry.split("|")[0].strip())[0])
    return names


def depends_of(names):
    """For each package: the packages it depends on (the walk's rules)."""
    out = {}
    text = apt("depends", *FLAGS, *names)
    current, skip_next_alt, pending_virtual = None, False, False
    for line in text.splitlines():
        if not line.startswith(" "):
            current = line.strip().split(":")[0]
            out.setdefault(current, [])
            skip_next_alt = pending_virtual = False
            continue
        m = re.match(r"^ (\|)?\s*(PreDepends|Depends): (.*)$", line)
        if m:
            alt, target = m.group(1), m.group(3).strip()
            pending_virtual = False
            if skip_next_alt:
                skip_next_alt = bool(alt)
                continue
            skip_next_alt = bool(alt)
            if target.startswith("<") and target.endswith(">"):
                pending_virtual = True  # its providers follow
                continue
            out[current].append(target.split(":")[0])
            continue
        if pending_virtual and line.startswith("    "):
            out[current].append(line.strip().split(":")[0])
            pending_virtual = False
    return out


def sizes_of(names):
    sizes = {}
    text = apt("show", "--no-all-versions", *names)
    name = None
    for line in text.splitlines():
        if line.startswith("Package: "):
            name = line.split()[1]
        elif line.startswith("Installed-Size: ") and name:
            sizes.setdefault(name, int(line.split()[1]))
    return sizes


def closure(roots):
    seen, level = set(), [r for r in roots]
    while level:
        level = [n for n in dict.fromkeys(level) if n not in seen]
        seen.update(level)
        nxt = []
        for i in range(0, len(level), 200):
            for deps in depends_of(level[i:i + 200]).values():
                nxt.extend(d for d in deps if d not in seen)
        level = nxt
    sizes = {}
    names = sorted(seen)
    for i in range(0, len(names), 300):
        sizes.update(sizes_of(names[i:i + 300]))
    return {n: sizes.get(n, 0) for n in seen}


def main():
    debs = sys.argv[1:] or sorted(glob.glob(os.path.join(os.path.dirname(__file__), "..", "build", "package", "*.deb")),
                                  key=os.path.getmtime)[-1:]
    if not debs:
        sys.exit("no package: run ctest -R package_build in build/ first, or name the .deb")
    deb = debs[0]
    fields = subprocess.run(["dpkg-deb", "-f", deb, "Depends", "Pre-Depends"],
                            capture_output=True, text=True).stdout
    roots = []
    for line in fields.splitlines():
        roots += first_choices(line.split(":", 1)[1] if ":" in line else line)
    ours = closure(roots)
    rows = [("orvanti-dozel", ours)]
    for peer in PEERS:
        deps = depends_of([peer]).get(peer)
        if deps is None:
            print(f"{peer}: not known to apt, left out")
            continue
        rows.append((peer, closure([peer])))
    mib = lambda c: sum(c.values()) / 1024
    print(f"{'package':<16}{'packages':>10}{'MiB':>10}{'ours/its packages':>20}{'ours/its MiB':>15}")
    for name, c in rows:
        print(f"{name:<16}{len(c):>10}{mib(c):>10.1f}{len(ours) / len(c):>20.2f}{mib(ours) / mib(c):>15.2f}")
    heavy = sorted(n for n in ours if HEAVY.match(n))
    print("FFmpeg, GStreamer or an audio server in ours:", ", ".join(heavy) if heavy else "none")
    others = set().union(*(c.keys() for _, c in rows[1:])) if len(rows) > 1 else set()
    only = sorted(((ours[n], n) for n in ours if n not in others), reverse=True)
    print(f"in no peer's closure: {len(only)} packages, {sum(s for s, _ in only) / 1024:.1f} MiB; largest:",
          ", ".join(f"{n} {s / 1024:.1f}" for s, n in only[:8]))
    # What the built-in voice adds where recommended packages are installed
    # (the walk above leaves recommendations out, as apt's --no-recommends).
    voice = closure(roots + ["libflite1"])
    print(f"with the built-in voice (libflite1, recommended): {len(voice)} packages, "
          f"{mib(voice):.1f} MiB (+{mib(voice) - mib(ours):.1f})")


if __name__ == "__main__":
    main()
