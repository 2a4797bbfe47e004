"""Prints the text of the text box that has the focus in Quillet-KV, as a screen reader reads it
over AT-SPI."""
import sys
import time

import pyatspi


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


for node in nodes(program()):
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        print(text.getText(0, -1))
        sys.exit(0)
sys.exit("no text box has the focus")
