#!/usr/bin/python3
# Prints what a screen reader finds of the program through the accessibility
# bus (AT-SPI): its windows, each with its role, name and description, and
# every control in it with its role, name, text and whether it takes the
# keyboard focus. One JSON document on standard output; nothing when the
# program is not (yet) on the bus.
#
#   a11ytree.py <application name>

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def text_of(node):
    try:
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) or ""
    except Exception:
        return ""


def walk(node, controls, depth=0):
    if node is None or depth > 40:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        states = child.get_state_set()
        controls.append({
            "role": child.get_role_name(),
            "name": child.get_name() or "",
            "text": text_of(child),
            "focusable": states.contains(Atspi.StateType.FOCUSABLE),
            "showing": states.contains(Atspi.StateType.SHOWING),
        })
        walk(child, controls, depth + 1)


def main():
    wanted = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != wanted:
            continue
        windows = []
        for w in range(app.get_child_count()):
            window = app.get_child_at_index(w)
            if window is None:
                continue
            controls = []
            walk(window, controls)
            windows.append({
                "role": window.get_role_name(),
                "name": window.get_name() or "",
                "description": window.get_description() or "",
                "controls": controls,
            })
        json.dump({"windows": windows}, sys.stdout, ensure_ascii=False)
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
