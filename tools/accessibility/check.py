"""Reads Quillet-KV's and Wegweiser's windows over AT-SPI and reports what a screen reader would
stumble over.

It opens every window and layout a user reaches from the start window (the Morse window in its
keying, letter, letter-head, three-button and audio layouts, both chats, the questionnaire, the
clipboard monitor, the mouse keyboard, the two-switch pad, the e-mail window, the help window, the
settings window, a message box, the colour dialog) and the help browser with its start panel and
its help index, and asserts for every showing window: it is a frame, a dialog or an alert; each
showing control that can be pressed or take the focus has a name that holds a word (the mouse
keyboard's keys are named by the signs they type); no two controls of a window that take the
focus share a name, but for the few that do one thing; only one control of a window is focused;
each scroll bar or slider has a name of its own; no showing control lies outside its window; a
list's entries show only while their list does, and are focused only while their list is; the
help index's links are links. The colour dialog must read "Abbrechen". Every press over AT-SPI,
also one that opens a message box, is answered within a second.
"""
import subprocess
import sys
import time

import pyatspi

F1 = 0xFFBE  # its key symbol
ANSWER_WITHIN = 1.0  # seconds a press may take to be answered
slow_presses = []  # presses answered later than that, with the seconds they took

# Controls of one window that bear one name: they do one thing (window, name).
NAMED_ALIKE = {
    ("Morse-Chat", "Quillet. Server"),
    ("Morse-Chat", "Mit Klick Maus gefangen nehmen, mit Doppelklick wieder frei geben!"),
    ("Morsen + Sprechen", "Brief-Textfeld schließen"),
}


def application(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} is not on the AT-SPI bus")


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


def holds_a_word(name):
    return len({c.lower() for c in name if c.isalpha()}) >= 2


def press(app, name, role=None):
    """Presses a control as a screen reader does, which waits for the answer."""
    node = find(app, name, role)
    if node is None:
        sys.exit(f"no {name!r} to press")
    names = actions(node)
    began = time.monotonic()
    try:
        node.queryAction().doAction(names.index("Press") if "Press" in names else 0)
    except Exception as error:  # the bus gives up on a call that is never answered
        print(f"the press on {name!r} was not answered: {error}")
    answered = time.monotonic() - began
    if answered > ANSWER_WITHIN:
        slow_presses.append(f"the press on {name!r} was answered after {answered:.1f} s")
    time.sleep(2)


def key(*keys, window=None):
    if window:
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", window, "windowactivate",
                        "--sync"], check=False)
        time.sleep(0.3)
    subprocess.run(["xdotool", "key", *keys], check=False)
    time.sleep(1.5)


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


def check_window(window, where):
    problems, checked = [], 0
    frame = extents(window)
    print(f"window {window.name!r} [{window.getRoleName()}] at {frame} ({where})")
    if window.getRoleName() not in ("frame", "dialog", "alert"):
        problems.append(f"{window.name}: a window announced as {window.getRoleName()}")
    signs_name_keys = window.name.startswith("Maus - Tastatur")
    bars, focusable, focused = [], {}, []
    for node in nodes(window):
        role = node.getRoleName()
        if role == "list":
            problems += entries_problems(window, node)
        if not showing(node) or role == "list item":
            continue
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSED) and role != "link":
            focused.append(f"{node.name!r} [{role}]")
        if role in ("scroll bar", "slider") and node.name:
            if node.name in bars:
                problems.append(f"{window.name}: two of its {role}s are named {node.name!r}")
            bars.append(node.name)
        place = extents(node)
        if place and frame and outside(place, frame):
            problems.append(f"{window.name}: {node.name!r} [{role}] shows outside its window")
        reacts = "Press" in actions(node) or state.contains(pyatspi.STATE_FOCUSABLE)
        if not reacts:
            continue
        checked += 1
        if not node.name.strip() or not (holds_a_word(node.name) or signs_name_keys):
            problems.append(f"{window.name} ({where}): a {role} that reacts is called "
                            f"{node.name!r}")
        # A combo box's field is the combo box's own, called by it.
        own_part = node.parent is not None and node.parent.name == node.name
        if state.contains(pyatspi.STATE_FOCUSABLE) and role != "link" and not own_part:
            focusable.setdefault(node.name, []).append(role)
    for name, roles in focusable.items():
        if len(roles) > 1 and (window.name, name) not in NAMED_ALIKE:
            problems.append(f"{window.name} ({where}): {len(roles)} controls are called {name!r}")
    if len(focused) > 1:
        problems.append(f"{window.name} ({where}): {len(focused)} focused: {', '.join(focused)}")
    return problems, checked


def check(app, where):
    problems, checked = [], 0
    for window in app:
        # A tooltip is no window the user works in.
        if window is not None and showing(window) and window.getRoleName() != "tool tip":
            found, count = check_window(window, where)
            problems += found
            checked += count
    return problems, checked


def main():
    app = application("Quillet-KV")
    problems, checked = [], 0

    def walk(where):
        nonlocal problems, checked
        found, count = check(app, where)
        problems += found
        checked += count

    walk("at the start")
    # A right click on "Desktop" opens the colour dialog, while nothing covers the start window.
    x, y, w, h = extents(find(app, "Desktop", "check box"))
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b3c")
    time.sleep(1.5)
    if find(app, "Abbrechen", "push button") is None:
        problems.append("the colour dialog has no button \"Abbrechen\"")
    else:
        print("the colour dialog reads \"Abbrechen\"")
    key("Escape")
    for link in ("Morsen+Sprechen       [F5]", "Briefschreiben:"):
        press(app, link)
        walk(link)
    # Without a stored letter head the letter head's frame opens with a message box.
    press(app, "Kopfzeile", "push button")
    walk("Kopfzeile and its message box")
    key("Escape")
    press(app, "3-Tasten")
    walk("3-Tasten")
    for link in ("Morsen-Audio               [F6]", "[ Morse-Chat ]", "[ Sprechender-Chat ]",
                 "[ Handicap ? ]", "Zwischen-Ablage-Sprechen[F9]", "Maus Tastatur          [F10]",
                 "2 Kanal-Morsen          [F11]", "eMail-Schreiben      [F12]", "Hilfe [F1]"):
        press(app, link)
        walk(link)

    find(app, "Q-L Logo", "check box").queryAction().doAction(0)
    time.sleep(1)
    save = find(app, "Einstellungen-Speichern [Alt+S]", "push button")
    save.queryComponent().grabFocus()
    time.sleep(0.5)
    pyatspi.Registry.generateKeyboardEvent(F1, None, pyatspi.KEY_SYM)
    time.sleep(1)
    walk("the settings window and F1 there")

    # A message box: the e-mail window's F7 with no address says what is missing.
    key("F7", window="eMail Sende Fenster:")
    walk("a message box")
    key("Escape")

    # The help browser, started from the help window, on its start panel and its help index.
    press(app, "[Beschreibung]")
    browser = application("Wegweiser")
    time.sleep(12)  # past its greeting
    found, count = check(browser, "Wegweiser, start panel")
    press(browser, "Weiter >>", "push button")
    more, more_count = check(browser, "Wegweiser, help index")
    problems += found + more
    checked += count + more_count
    links = [n for n in nodes(browser) if n.getRoleName() == "link" and showing(n)]
    print(f"the help index shows {len(links)} links")
    if not links:
        problems.append("Wegweiser: the help index shows no links")

    key("alt+F4", window="Quillet-KV-Hilfe Fenster")  # the help browser ends with its window

    print(f"{checked} controls that react or take the focus")
    problems += slow_presses
    print("\n".join(problems) or "no problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
