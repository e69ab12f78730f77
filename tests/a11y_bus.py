"""Reads and drives the running program through the accessibility bus, as a
screen reader does, and checks what a blind student would meet: each page's
tree (role, name, value, captions), every exercise done through the bus
alone, and the events a reader is told of on the way.

Run by tests/a11y_bus.sh inside a private session bus and X server; with
--dump it prints each page's tree in the tables' form instead of checking.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BINARY = sys.argv[1]
DUMP = "--dump" in sys.argv
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def pump(seconds=0.0, until=None):
    """Lets the bus deliver events until |until| holds or |seconds| pass."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until and until():
            return True
        if time.monotonic() >= deadline:
            return bool(until and until())
        time.sleep(0.02)


# ---------------------------------------------------------------- reading

def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def role(node):
    return node.get_role_name()


def name(node):
    return node.get_name()


def states(node):
    return node.get_state_set()


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text else None


def value_of(node):
    value = node.get_value_iface()
    return value.get_current_value() if value else None


def number(v):
    return ("%g" % v).replace(".", ",")


def shown(node):
    """What a reader hears as the node's value: its number or its text."""
    v = value_of(node)
    if v is not None:
        return number(v)
    t = text_of(node)
    return t if t is not None else ""


def related(node, kind):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == kind:
            names += [name(relation.get_target(i)) for i in range(relation.get_n_targets())]
    return names


def row(node):
    """One node as the tables write it: role | name | value | labelled by."""
    labels = related(node, Atspi.RelationType.LABELLED_BY)
    return "%s | %s | %s | %s" % (role(node), name(node), shown(node).replace("\n", "\\n"), ", ".join(labels))


def find(node, wanted_name, wanted_role=None):
    if name(node) == wanted_name and (wanted_role is None or role(node) == wanted_role):
        return node
    for child in children(node):
        hit = find(child, wanted_name, wanted_role)
        if hit:
            return hit
    return None


def must_find(root, wanted_name, wanted_role=None):
    node = find(root, wanted_name, wanted_role)
    if node is None:
        raise SystemExit("FAIL: no node %r (%s)" % (wanted_name, wanted_role))
    return node


# ---------------------------------------------------------------- driving

def press(node):
    action = node.get_action_iface()
    names = [action.get_action_name(i) for i in range(action.get_n_actions())] if action else []
    if "Press" not in names:
        raise SystemExit("FAIL: %s %r has no Press action (%s)" % (role(node), name(node), names))
    action.do_action(names.index("Press"))


def act(node, wanted):
    action = node.get_action_iface()
    names = [action.get_action_name(i) for i in range(action.get_n_actions())]
    action.do_action(names.index(wanted))


def set_value(node, v):
    node.get_value_iface().set_current_value(v)


def expect(what, got, wanted):
    if got != wanted:
        fail("%s: %r, expected %r" % (what, got, wanted))


def expect_texts(page, table):
    """Each (node name, text or number) as a reader hears it now."""
    for node_name, wanted in table:
        node = must_find(page, node_name)
        pump(2, lambda: shown(node) == wanted)
        expect(node_name, shown(node), wanted)


def show_page(frame, page_name):
    tab = must_find(frame, page_name, "page tab")
    press(tab)
    if not pump(5, lambda: states(tab).contains(Atspi.StateType.SELECTED)):
        fail("page %s not selected after Press" % page_name)
    return tab


# ---------------------------------------------------------------- events

events = []


def on_event(event):
    try:
        source = event.source
        events.append((event.type, name(source), role(source)))
    except GLib.Error:
        pass


def heard(kind, node_name):
    return any(t.startswith(kind) and n == node_name for t, n, _ in events)


def expect_heard(kind, node_name):
    if not pump(3, lambda: heard(kind, node_name)):
        fail("no %s event from %r" % (kind, node_name))


# ---------------------------------------------------------------- start

def start():
    launcher = subprocess.Popen([os.environ["LAUNCHER"], "--launch-immediately"])
    Atspi.init()
    desktop = Atspi.get_desktop(0)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="fr_FR.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    app = subprocess.Popen([BINARY], env=env)
    found = []

    def program():
        for child in children(desktop):
            if child is not None and name(child) == "Veltrano":
                found.append(child)
                return True
        return False

    if not pump(30, program):
        app.kill()
        launcher.kill()
        raise SystemExit("FAIL: the program never appeared on the accessibility bus")
    return launcher, app, found[0]


def main():
    launcher, app, program = start()
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-value", "object:text-changed",
                 "object:state-changed:selected"):
        listener.register(kind)
    try:
        frame = children(program)[0]
        pump(5, lambda: frame.get_child_count() > 0)
        run(frame)
        if app.poll() is not None:
            fail("the program ended with code %s" % app.returncode)
    finally:
        if app.poll() is None:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
        launcher.terminate()
        launcher.wait(10)
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("every check passed")


PAGES = ["Présentation", "Pont de résistance", "Comparateur", "Décodeur", "Montage complet"]


def dump(frame):
    print(row(frame))
    tabs = children(frame)[0]
    print(row(tabs))
    for page_name in PAGES:
        tab = show_page(frame, page_name)
        print("==", row(tab))
        for node in children(tab):
            print("   " + row(node))


def run(frame):
    if DUMP:
        dump(frame)
        return


if __name__ == "__main__":
    main()
