"""What the accessibility scripts share: the cookbook on the accessibility bus, its objects, and the
keys and clicks sent to it."""
import subprocess
import sys
import time

import pyatspi


def showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, min(t.characterCount, 200))
    except Exception:
        return ""


def children(obj):
    try:
        return [obj.getChildAtIndex(i) for i in range(obj.childCount)]
    except Exception:
        return []


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(60):
        for app in children(desktop):
            if app is not None and app.name in ("Снедария", "snedaria"):
                return app
        time.sleep(0.5)
    sys.exit("walk-tree: the cookbook did not appear on the accessibility bus")


def frames(app):
    return [w for w in children(app) if w is not None and showing(w)]


def find(root, name, roles=None):
    """The first showing object below root whose name is `name`."""
    for child in children(root):
        if child is None or not showing(child):
            continue
        if (child.name or "").strip() == name and (roles is None or child.getRole() in roles):
            return child
        found = find(child, name, roles)
        if found is not None:
            return found
    return None


def find_by_description(root, description):
    for child in children(root):
        if child is None or not showing(child):
            continue
        if (child.description or "").strip() == description:
            return child
        found = find_by_description(child, description)
        if found is not None:
            return found
    return None


def press(obj):
    """Presses a control through its action, or clicks its middle when it offers none."""
    try:
        action = obj.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
                action.doAction(i)
                time.sleep(1.0)
                return
    except NotImplementedError:
        pass
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    time.sleep(1.0)


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)
    time.sleep(0.8)


def click(obj, times=1):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + 10), str(box.y + box.height // 2), "click",
                    "--repeat", str(times), "--delay", "120", "1"], check=True)
    time.sleep(1.0)
