#!/usr/bin/python3
# Prints what a screen reader finds of the program through the accessibility
# bus (AT-SPI): its windows, each with its role, name and description, and
# every control in it with its role, name, description, text, actions and
# whether it takes the keyboard focus. One JSON document on standard output;
# nothing when the program is not (yet) on the bus.
#
#   a11ytree.py <application name>
#
# Or does an action of the first showing control of that name (as a screen
# reader does when its user presses it), in the window of that name when one
# is given, and says by its exit status whether there was one:
#
#   a11ytree.py <application name> <control name> <action name> [<window name>]

import json
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_action_name is deprecated in favour of a get_name that this version
# does not have yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def text_of(node):
    try:
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) or ""
    except Exception:
        return ""


def actions_of(node):
    try:
        return [Atspi.Action.get_action_name(node, i)
                for i in range(Atspi.Action.get_n_actions(node))]
    except Exception:
        return []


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
            "description": child.get_description() or "",
            "text": text_of(child),
            "actions": actions_of(child),
            "focusable": states.contains(Atspi.StateType.FOCUSABLE),
            "showing": states.contains(Atspi.StateType.SHOWING),
        })
        walk(child, controls, depth + 1)


def find(node, name, depth=0):
    if node is None or depth > 40:
        return None
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_name() == name and \
                child.get_state_set().contains(Atspi.StateType.SHOWING):
            return child
        found = find(child, name, depth + 1)
        if found is not None:
            return found
    return None


def act(app, name, action, window=None):
    if window is not None:
        windows = [app.get_child_at_index(w) for w in range(app.get_child_count())]
        app = next((w for w in windows if w is not None and w.get_name() == window), None)
    control = find(app, name)
    if control is None:
        return 1
    for i, known in enumerate(actions_of(control)):
        if known == action:
            Atspi.Action.do_action(control, i)
            return 0
    return 1


def main():
    wanted = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != wanted:
            continue
        if len(sys.argv) in (4, 5):
            return act(app, sys.argv[2], sys.argv[3], *sys.argv[4:])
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
