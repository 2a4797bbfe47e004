"""Reads Quillet-KV's windows over AT-SPI and reports what a screen reader would stumble over.

Asserted for every showing window: it is a frame or a dialog; each showing control that can be
pressed or take the focus has a name, each scroll bar or slider one of its own; no showing control
lies outside its window; a list's entries show only while their list does, and are focused only
while their list is. It also opens the Morse window ("Morsen+Sprechen"), the settings window
(ticking "Q-L Logo" asks to save), the help window (F1 there) and the colour dialog (a right click
on "Desktop"), which must read "Abbrechen".
"""
import sys
import time

import pyatspi

F1 = 0xFFBE  # its key symbol


def program():
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Quillet-KV":
                return app
        time.sleep(0.1)
    sys.exit("Quillet-KV is not on the AT-SPI bus")


def nodes(node):
    for child in node:
        if child is not None:
            yield child
            yield from nodes(child)


def find(app, name, role=None):
    for node in nodes(app):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def extents(node):
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height
    except NotImplementedError:
        return None


def actions(node):
    try:
        a = node.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except NotImplementedError:
        return []


def showing(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def outside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox + ow or y >= oy + oh or x + w <= ox or y + h <= oy


def entries_problems(window, node):
    """A list's entries: showing only while the list shows, focused only while the list is."""
    problems = []
    state = node.getState()
    for entry in node:
        if entry is None or entry.getRoleName() != "list item":
            continue
        if showing(entry) and not showing(node):
            problems.append(f"{window.name}: an entry {entry.name!r} of a hidden list shows")
        if entry.getState().contains(pyatspi.STATE_FOCUSED) and not state.contains(
                pyatspi.STATE_FOCUSED):
            problems.append(f"{window.name}: {entry.name!r} is focused, its list is not")
    return problems


def check(app):
    problems, checked = [], 0
    for window in app:
        if window is None or not showing(window):
            continue
        frame = extents(window)
        print(f"window {window.name!r} [{window.getRoleName()}] at {frame}")
        if window.getRoleName() not in ("frame", "dialog"):
            problems.append(f"{window.name}: a window announced as {window.getRoleName()}")
        bars = []
        for node in nodes(window):
            role = node.getRoleName()
            if role == "list":
                problems += entries_problems(window, node)
            if not showing(node) or role == "list item":
                continue
            if role in ("scroll bar", "slider"):
                print(f"  {role} {node.name!r}")
                if node.name in bars:
                    problems.append(f"{window.name}: two of its {role}s are named {node.name!r}")
                bars.append(node.name)
            place = extents(node)
            if place and frame and outside(place, frame):
                problems.append(f"{window.name}: {node.name!r} [{role}] shows outside its window")
            reacts = "Press" in actions(node) or node.getState().contains(pyatspi.STATE_FOCUSABLE)
            if reacts:
                checked += 1
                if not node.name.strip():
                    problems.append(f"{window.name}: a {role} that reacts has no name")
    return problems, checked


def main():
    app = program()
    keying = next((n for n in nodes(app) if n.name.startswith("Morsen+Sprechen")), None)
    if keying is None:
        sys.exit("the start window has no link \"Morsen+Sprechen\"")
    keying.queryAction().doAction(0)
    time.sleep(2)
    find(app, "Q-L Logo", "check box").queryAction().doAction(0)
    time.sleep(1)
    save = find(app, "Einstellungen-Speichern [Alt+S]", "push button")
    save.queryComponent().grabFocus()
    time.sleep(0.5)
    pyatspi.Registry.generateKeyboardEvent(F1, None, pyatspi.KEY_SYM)
    time.sleep(1)
    problems, checked = check(app)
    print(f"{checked} controls that react or take the focus")

    x, y, w, h = extents(find(app, "Desktop", "check box"))
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b3c")
    time.sleep(1.5)
    if find(app, "Abbrechen", "push button") is None:
        problems.append("the colour dialog has no button \"Abbrechen\"")
    else:
        print("the colour dialog reads \"Abbrechen\"")

    print("\n".join(problems) or "no problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
