#!/usr/bin/python3
"""Finds a recipe by its ingredients and prints it with the keyboard alone, as a user who cannot use
the mouse does: each key is sent to the running cookbook, and after it the control that has the focus
(read over AT-SPI, as a screen reader reads it) must be the one the walk expects. At the end the
print must be there: a PDF file in the user's folder that holds the recipe's title. The walk is a
file of a line a step (expected() says how a line reads).
    keyboard-walk.py WALK [--printed TITLE] [--shots FOLDER]
"""
import fnmatch
import os
import subprocess
import sys
import time

import pyatspi

from atspi_support import application, children, find, showing

SHOTS = sys.argv[sys.argv.index("--shots") + 1] if "--shots" in sys.argv else None
PRINTED = sys.argv[sys.argv.index("--printed") + 1] if "--printed" in sys.argv else None


ITEMS = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM}


def focused_in(obj):
    """The showing controls below obj that say they have the focus, outermost first; the items of a
    list say so for its current item even when the list has lost the focus, so they are apart."""
    controls, items = [], []
    for child in children(obj):
        if child is None or not showing(child):
            continue
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            (items if child.getRole() in ITEMS else controls).append(child)
        more_controls, more_items = focused_in(child)
        controls += more_controls
        items += more_items
    return controls, items


def current_item(control):
    for child in children(control):
        if child is not None and child.getRole() in ITEMS and child.getState().contains(pyatspi.STATE_SELECTED):
            return (child.name or "").strip()
    return None


def focused(app):
    """The control that has the keyboard focus in the active window: (window, role, name, item)."""
    for window in children(app):
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            controls, _ = focused_in(window)
            if not controls:
                return window.name, "", "", None
            control = controls[0]  # a text's viewport says it has the focus too
            return window.name, control.getRoleName(), (control.name or "").strip(), current_item(control)
    return "", "", "", None


def settled_focus(app):
    """The focus once it has stayed put for a moment (a window may still be opening)."""
    time.sleep(0.8)
    last = focused(app)
    for _ in range(10):
        time.sleep(0.5)
        now = focused(app)
        if now == last and now[2]:
            return now
        last = now
    return last


def printed(title):
    """Whether the print went into a PDF file of the user's (there is no printer here) that holds
    the recipe's title."""
    files = [os.path.join(folder, name) for folder, _, names in os.walk(os.environ["HOME"])
             for name in fnmatch.filter(names, "Печать-*.pdf")]
    for pdf in files:
        text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True).stdout
        if title in text:
            print(f"printed: «{title}» is in {os.path.basename(pdf)}")
            return True
    print(f"NOT PRINTED: no PDF of the user's holds «{title}» ({len(files)} files)")
    return False


def shot(name):
    if SHOTS:
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")], check=False)


def expected(line):
    """A line of the walk: the keys, and after "=>" what must have the focus then ("WINDOW / NAME",
    with " at ITEM" for a list's current item), "!NAME" for a control that must be gone from the
    screen, or "?" to look only."""
    keys, _, want = (part.strip() for part in line.partition("=>"))
    return keys, want


def main():
    app = application()
    time.sleep(3)
    step = 0
    failures = 0
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), sys.argv[1]), encoding="utf-8") as walk:
        lines = walk.read().split("\n")
    for line in lines:
        line = line.split("#")[0].strip()
        if not line:
            continue
        keys, want = expected(line)
        if keys.startswith("wait "):
            time.sleep(float(keys.split()[1]))
            continue
        subprocess.run(["xdotool", "key", "--delay", "150", *keys.split()], check=True)
        step += 1
        window, role, name, item = settled_focus(app)
        seen = f"{window} / {name}" + (f" at {item}" if item else "")
        if want.startswith("!"):
            ok = all(find(w, want[1:]) is None for w in children(app) if w is not None and showing(w))
        else:
            ok = want in ("", "?") or seen == want or (" at " not in want and seen.split(" at ")[0] == want)
        print(f"{step:2}. {keys:24} → {seen} ({role})" + ("" if ok else f"   ОЖИДАЛОСЬ: {want}"), flush=True)
        failures += not ok
        shot(f"{step:02}")
    if PRINTED:
        failures += not printed(PRINTED)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
