"""Counts the key presses the X server delivers, as the RECORD extension sees them, until the
file given as argument appears; then prints the count."""
import os
import sys
import threading

from Xlib import X, display
from Xlib.ext import record
from Xlib.protocol import rq

stop_file = sys.argv[1]
control = display.Display()
data = display.Display()
context = control.record_create_context(
    0, [record.AllClients],
    [{'core_requests': (0, 0), 'core_replies': (0, 0), 'ext_requests': (0, 0, 0, 0),
      'ext_replies': (0, 0, 0, 0), 'delivered_events': (0, 0),
      'device_events': (X.KeyPress, X.KeyPress), 'errors': (0, 0),
      'client_started': False, 'client_died': False}])
control.sync()
presses = 0


def heard(reply):
    global presses
    if reply.category != record.FromServer or reply.client_swapped or not len(reply.data):
        return
    rest = reply.data
    while len(rest):
        event, rest = rq.EventField(None).parse_binary_value(rest, data.display, None, None)
        if event.type == X.KeyPress:
            presses += 1


def watch():
    while not os.path.exists(stop_file):
        threading.Event().wait(0.1)
    control.record_disable_context(context)
    control.flush()


threading.Thread(target=watch, daemon=True).start()
data.record_enable_context(context, heard)
data.record_free_context(context)
print(presses)
