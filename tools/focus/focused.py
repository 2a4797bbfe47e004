"""Prints where the keyboard focus of Quillet-KV stands, as a screen reader finds it: the active
window's title, the focused control's role and name, and whether the control shows inside its
window.

One line: "<window> | <role> | <name> | seen" or "... | unseen"; "<window> | none" or "none" when
nothing has the focus. With the argument "text", the focused control's text instead.
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from check import application, extents, nodes  # noqa: E402  (the screen reader check's readers)


def overlaps(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ix < ox + ow and ox < ix + iw and iy < oy + oh and oy < iy + ih


def main():
    for window in application("Quillet-KV"):
        if window is None or not window.getState().contains(pyatspi.STATE_ACTIVE):
            continue
        for node in nodes(window):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                if sys.argv[1:] == ["text"]:
                    print(node.queryText().getText(0, -1))
                    return
                box = extents(node)
                seen = (node.getState().contains(pyatspi.STATE_SHOWING) and box is not None
                        and overlaps(box, extents(window)))
                print(f"{window.name} | {node.getRoleName()} | {node.name} | "
                      f"{'seen' if seen else 'unseen'}")
                return
        print(f"{window.name} | none")
        return
    print("none")


main()
