"""Writes every control of Quillet-KV that takes the keyboard focus, one line each, "<role> | <name>",
as a screen reader hears them, into the file named by the argument, until it is killed.
"""
import sys

import pyatspi

out = open(sys.argv[1], "w", buffering=1)


def focused(event):
    try:
        if event.detail1 and event.source.getApplication().name == "Quillet-KV":
            out.write(f"{event.source.getRoleName()} | {event.source.name}\n")
    except Exception:  # a control gone meanwhile
        pass


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
pyatspi.Registry.start()
