#!/usr/bin/env python3
"""Does scripts/setup.sh install every Debian package whose files the build and the tests use?

usage: setupcovers.py SOURCE_DIR BUILD_DIR [--setup FILE] [--run-build DIR] [--tests DIR]

A file counts as installed by the set-up when dpkg says that a package in the dependency closure
(Depends and Pre-Depends of installed packages, alternatives and Provides included) of the
set-up's lists owns it. Two sets are checked:
  setup.sh build (the arrays whose name starts with run_): every path in the CMakeCache.txt of a
    build configured as scripts/run.sh does (BUILD_TESTING=OFF; --run-build names one, otherwise
    a scratch one is configured), and the libraries that the program, its audio helper and the
    resource makers load (ldd);
  setup.sh test (every array): every path in BUILD_DIR's CMakeCache.txt, the libraries that every
    program built there loads, and the programs in tests/programs.txt.
Every program that the tests' sources start by name must be in tests/programs.txt.
Prints one line for each package that is used and not installed, and exits 1 if there is one."""
import argparse
import os
import re
import subprocess
import sys
import tempfile


def setup_lists(path):
    """The packages of each bash array in the set-up script, by array name."""
    text = "\n".join(line.split("#", 1)[0] for line in open(path))
    lists = {}
    for m in re.finditer(r"^\s*([A-Za-z_]+)=\((.*?)\)", text, re.S | re.M):
        words = [w for w in m.group(2).split() if re.match(r"^[a-z0-9][a-z0-9.+-]+$", w)]
        lists.setdefault(m.group(1), []).extend(words)
    return lists


def installed_graph():
    out = subprocess.run(
        ["dpkg-query", "-W",
         "-f=${Package}\t${db:Status-Abbrev}\t${Depends}, ${Pre-Depends}\t${Provides}\t${Essential}${Priority}\n"],
        capture_output=True, text=True, check=True).stdout
    deps, provides, base = {}, {}, set()
    for row in out.splitlines():
        pkg, status, dep, prov, prio = (row.split("\t") + ["", "", "", ""])[:5]
        if not status.startswith("ii"):
            continue
        # Every Debian system has the essential and required packages, and apt,
        # which the set-up itself runs.
        if prio in ("yesrequired", "yes", "required") or pkg == "apt":
            base.add(pkg)
        deps[pkg] = [[re.split(r"[ (:]", a.strip())[0] for a in group.split("|") if a.strip()]
                     for group in dep.split(",") if group.strip()]
        for p in prov.split(","):
            p = re.split(r"[ (:]", p.strip())[0]
            if p:
                provides.setdefault(p, set()).add(pkg)
    return deps, provides, base


def closure(seeds, deps, provides):
    done, todo = set(), [p for p in seeds if p in deps]
    while todo:
        p = todo.pop()
        if p in done:
            continue
        done.add(p)
        for group in deps.get(p, []):
            for name in group:
                todo.extend(([name] if name in deps else []) + sorted(provides.get(name, ())))
    return done


def cache_paths(build):
    paths = set()
    for line in open(os.path.join(build, "CMakeCache.txt")):
        m = re.match(r"^([A-Za-z0-9_.+-]+):(PATH|FILEPATH)=(/.+)$", line.strip())
        # FindOpenGL looks for GLU too, where it is installed; nothing links it.
        if not m or m.group(1).startswith(("CMAKE_INSTALL", "OPENGL_glu")):
            continue
        for p in m.group(3).split(";"):
            if os.path.exists(p):
                paths.add(p.rstrip("/"))
    return paths


def loaded_libraries(programs):
    paths = set()
    for f in programs:
        out = subprocess.run(["ldd", f], capture_output=True, text=True).stdout
        paths.update(re.findall(r"=> (/\S+)", out))
    return paths


def programs_in(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        dirs[:] = [d for d in dirs if d != "CMakeFiles"]
        for name in files:
            f = os.path.join(root, name)
            if os.access(f, os.X_OK) and not os.path.islink(f):
                with open(f, "rb") as head:
                    if head.read(4) == b"\x7fELF":
                        found.append(f)
    return found


def variants(path):
    """The names dpkg may know a file by, in order: as given, then resolved (a link to a library,
    such as libfoo.so, belongs to the -dev package, the library it points to to another), each
    also on the other side of the /usr merge."""
    out = []
    for p in (path, os.path.realpath(path)):
        out.append(p)
        m = re.match(r"^/usr(/(?:bin|sbin|lib\w*)/.*)$", p)
        out.append(m.group(1) if m else "/usr" + p if re.match(r"^/(bin|sbin|lib\w*)/", p) else p)
    return list(dict.fromkeys(out))


def owners(paths):
    """Which packages own each path (an empty set where dpkg knows none): those of the first of
    its names that dpkg knows."""
    names = {p: variants(p) for p in paths}
    every = sorted({v for vs in names.values() for v in vs})
    out = subprocess.run(["dpkg", "-S", *every], capture_output=True, text=True).stdout
    known = {}
    for line in out.splitlines():
        if line.startswith("diversion "):
            continue
        pkgs, _, path = line.partition(": ")
        known.setdefault(path, set()).update(p.strip().split(":")[0] for p in pkgs.split(","))
    return {p: next((known[v] for v in vs if v in known), set()) for p, vs in names.items()}


def program_list(path):
    listed = {}
    for line in open(path):
        words = line.split("#", 1)[0].split()
        if len(words) >= 2:
            listed[words[0]] = (words[1], "optional" in words[2:])
    return listed


# The first argument of the calls that start a program, when it is a literal name.
START = re.compile(r"\b(?:start|startDetached|execute|Run|StartHelper|StartProcess|Launch|findExecutable)"
                   r"\(\s*(?:[\w.>*&-]+,\s*)?QStringLiteral\(\"([^\"]+)\"\)")


def started_programs(tests):
    found = {}
    for root, _, files in os.walk(tests):
        for name in files:
            if name.endswith((".cpp", ".h")):
                f = os.path.join(root, name)
                for m in START.finditer(open(f, encoding="utf-8").read()):
                    found.setdefault(m.group(1), os.path.relpath(f, tests))
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("source")
    ap.add_argument("build")
    ap.add_argument("--setup")
    ap.add_argument("--run-build")
    ap.add_argument("--tests", help="the tests' sources to look for started programs in")
    a = ap.parse_args()
    source, build = os.path.abspath(a.source), os.path.abspath(a.build)
    lists = setup_lists(a.setup or os.path.join(source, "scripts/setup.sh"))
    run_seeds = [p for name, ps in lists.items() if name.startswith("run") for p in ps]
    all_seeds = [p for ps in lists.values() for p in ps]
    deps, provides, base = installed_graph()
    run_seeds = run_seeds or all_seeds
    sets = {"build": closure(run_seeds + sorted(base), deps, provides),
            "test": closure(all_seeds + sorted(base), deps, provides)}

    used = {"build": {}, "test": {}}  # path -> what uses it
    with tempfile.TemporaryDirectory() as scratch:
        run_build = a.run_build
        if not run_build:
            run_build = scratch
            r = subprocess.run(["cmake", "-S", source, "-B", scratch, "-DBUILD_TESTING=OFF",
                                "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], capture_output=True, text=True)
            if r.returncode != 0:
                print("a build as scripts/run.sh makes it did not configure:\n" + r.stdout[-2000:] + r.stderr[-3000:])
                return 1
        for p in cache_paths(run_build):
            used["build"].setdefault(p, "CMakeCache.txt of a build without the tests")
    for p in cache_paths(build):
        used["test"].setdefault(p, "CMakeCache.txt")
    program = [os.path.join(build, "bin/orvanti-dozel")] + programs_in(os.path.join(build, "lib")) + \
        programs_in(os.path.join(build, "tools"))
    for p in loaded_libraries(f for f in program if os.path.exists(f)):
        used["build"].setdefault(p, "the program and its tools load it")
    for f in programs_in(build):
        for p in loaded_libraries([f]):
            used["test"].setdefault(p, os.path.relpath(f, build) + " loads it")

    problems = []
    listed = program_list(os.path.join(source, "tests/programs.txt"))
    for name, (package, optional) in sorted(listed.items()):
        found = name if os.path.isabs(name) else None
        if not found:
            found = subprocess.run(["sh", "-c", 'command -v "$1"', "sh", name], capture_output=True,
                                   text=True).stdout.strip() or None
        if found and os.path.exists(found):
            used["test"].setdefault(found, "the tests run " + name)
        elif not optional:
            problems.append(f"NOT INSTALLED BY setup.sh test: {package} (the tests run {name}, which is not installed)")
    for name, where in sorted(started_programs(a.tests or os.path.join(source, "tests")).items()):
        if name not in listed and not name.startswith(("/tmp", build)):
            problems.append(f"NOT LISTED IN tests/programs.txt: {name} (started by {where})")

    found = owners(set(used["build"]) | set(used["test"]))
    packages = set()
    for job in ("build", "test"):
        missing = {}
        for path, why in sorted(used[job].items()):
            pkgs = found[path]
            packages |= pkgs
            # a folder has many owners: one that the set-up installs is enough
            if pkgs and not pkgs & sets[job]:
                optional = [n for n, (pkg, opt) in listed.items() if opt and why == "the tests run " + n]
                if not optional:
                    missing.setdefault(", ".join(sorted(pkgs)), (path, why))
        for pkg, (path, why) in sorted(missing.items()):
            problems.append(f"NOT INSTALLED BY setup.sh {job}: {pkg} (owns {path}; {why})")
    print(f"setup.sh build: {len(run_seeds)} packages listed, {len(sets['build'])} with their dependencies; "
          f"setup.sh test: {len(all_seeds)} listed, {len(sets['test'])} with their dependencies; "
          f"the build and the tests use files of {len(packages)} packages")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
