#!/usr/bin/python3
# Runs Orca, the screen reader, for one private desktop: arguments go to
# orca as they are.
#
# Orca allows one copy per user on the whole machine: at start it looks for
# processes named "orca" of the same user and refuses to run beside them
# (with --replace it kills them). End-to-end tests run side by side, each on
# a desktop of its own, so this copy neither looks for the others nor takes
# the name they look for.
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_launcher", loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher.main())
