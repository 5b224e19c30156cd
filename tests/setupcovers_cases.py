#!/usr/bin/env python3
"""setupcovers.py names what a set-up leaves out: each case runs it on a changed copy of
scripts/setup.sh (or on a test source of its own) and looks for the line it must print.
usage: setupcovers_cases.py SOURCE_DIR BUILD_DIR"""
import os
import re
import subprocess
import sys
import tempfile

source, build = (os.path.abspath(p) for p in sys.argv[1:3])
check = os.path.join(source, "tests/setupcovers.py")
setup = open(os.path.join(source, "scripts/setup.sh")).read()


def without(text, package):
    return re.sub(rf"(?m)^(\s*[^#\n]*?)(?<![\w.+-]){re.escape(package)}(?![\w.+-])", r"\1", text)


def moved_to_tests(text, package):
    text = without(text, package)
    return text.replace("test_packages=(", f"test_packages=(\n  {package}", 1)


# (what is left out, the changed set-up, a test source of its own, the beginnings
#  of lines that must be printed (regular expressions), those of lines that must not)
CASES = [
    ("the translations' CMake files are not installed (the fault this check was made for)",
     without(setup, "qt6-tools-dev"), None,
     ["NOT INSTALLED BY setup.sh build: qt6-tools-dev", "NOT INSTALLED BY setup.sh test: qt6-tools-dev"], []),
    ("a package that the program's build needs is installed for the tests only",
     moved_to_tests(setup, "qt6-tools-dev"), None,
     ["NOT INSTALLED BY setup.sh build: qt6-tools-dev"], ["NOT INSTALLED BY setup.sh test"]),
    ("a library found through pkg-config",
     without(setup, "libsndfile1-dev"), None, ["NOT INSTALLED BY setup.sh build: libsndfile1-dev"], []),
    ("a program that the end-to-end tests run",
     without(setup, "xdotool"), None, ["NOT INSTALLED BY setup.sh test: xdotool"], ["NOT INSTALLED BY setup.sh build"]),
    ("the test framework, found by the tests' build only",
     without(setup, "libgtest-dev"), None,
     ["NOT INSTALLED BY setup.sh test: (.*, )?libgtest-dev"], ["NOT INSTALLED BY setup.sh build"]),
    ("a test that starts a program that is not in tests/programs.txt", setup,
     'void F() { QProcess p; p.start(QStringLiteral("frobnicate"), {}); '
     'desktop.Run(QStringLiteral("xdotool"), {}); }\n',
     [r"NOT LISTED IN tests/programs.txt: frobnicate \(started by e2e_new.cpp\)"],
     ["NOT LISTED IN tests/programs.txt: xdotool", "NOT INSTALLED BY"]),
]

failed = 0
with tempfile.TemporaryDirectory() as scratch:
    # One build as scripts/run.sh configures it serves every case.
    run_build = os.path.join(scratch, "run-build")
    r = subprocess.run(["cmake", "-S", source, "-B", run_build, "-DBUILD_TESTING=OFF",
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("configure failed:\n" + r.stderr[-3000:])
    for n, (what, text, test_source, wanted, unwanted) in enumerate(CASES):
        case = os.path.join(scratch, str(n))
        os.makedirs(os.path.join(case, "tests"))
        with open(os.path.join(case, "setup.sh"), "w") as f:
            f.write(text)
        args = [sys.executable, check, source, build, "--setup", os.path.join(case, "setup.sh"),
                "--run-build", run_build]
        if test_source:
            with open(os.path.join(case, "tests", "e2e_new.cpp"), "w") as f:
                f.write(test_source)
            args += ["--tests", os.path.join(case, "tests")]
        r = subprocess.run(args, capture_output=True, text=True)
        bad = [f"exit {r.returncode}, not 1"] if r.returncode != 1 else []
        bad += [f"no line '{w}…'" for w in wanted if not re.search("(?m)^" + w, r.stdout)]
        bad += [f"a line '{u}…'" for u in unwanted if re.search("(?m)^" + re.escape(u), r.stdout)]
        print(("ok     " if not bad else "FAILED ") + what)
        if bad:
            failed += 1
            print("  " + "; ".join(bad) + "\n  output:\n" + r.stdout + r.stderr)
print(f"{len(CASES) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
