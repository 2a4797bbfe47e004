"""Presses a push button of Quillet-KV over AT-SPI as a screen reader does, and checks that the
press is answered within a second and that a message box holding the given words shows then.

Usage: screen_reader_press.py <button name> <words of the box>
"""
import sys
import time

import pyatspi

ANSWER_WITHIN = 1.0  # seconds
BOX_WITHIN = 30.0  # seconds; long enough for any busy machine


def nodes(node):
    for child in node:
        if child is not None:
            yield child
            yield from nodes(child)


def application(name):
    deadline = time.monotonic() + BOX_WITHIN
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} is not on the AT-SPI bus")


def box_holding(app, words):
    """The showing message box (an alert or a dialog) that holds the words, or None."""
    for window in app:
        if window is None or window.getRoleName() not in ("alert", "dialog"):
            continue
        if not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if words in window.name or any(words in node.name for node in nodes(window)):
            return window
    return None


def main(button_name, words):
    app = application("Quillet-KV")
    button = next((node for node in nodes(app)
                   if node.name == button_name and node.getRoleName() == "push button"), None)
    if button is None:
        sys.exit(f"no push button {button_name!r}")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    began = time.monotonic()
    try:
        action.doAction(names.index("Press") if "Press" in names else 0)
    except Exception as error:  # the bus gives up on a call that is never answered
        print(f"the press was not answered: {error}")
    answered = time.monotonic() - began
    print(f"the press on {button_name!r} was answered in {answered:.3f} s")
    deadline = time.monotonic() + BOX_WITHIN
    box = box_holding(app, words)
    while box is None and time.monotonic() < deadline:
        time.sleep(0.2)
        box = box_holding(app, words)
    if box is None:
        print(f"no message box holding {words!r} showed")
        return 1
    print(f"the message box {box.name!r} [{box.getRoleName()}] shows {words!r}")
    if answered > ANSWER_WITHIN:
        print(f"FAIL: answered after {answered:.3f} s, not within {ANSWER_WITHIN} s")
        return 1
    print("ok    the press was answered at once and the box shows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
