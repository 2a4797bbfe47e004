"""Prints the text of the text box that has the focus in Quillet-KV, as a screen reader reads it
over AT-SPI."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from check import application, nodes  # noqa: E402  (the screen reader check's readers)

for node in nodes(application("Quillet-KV")):
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        print(text.getText(0, -1))
        sys.exit(0)
sys.exit("no text box has the focus")
