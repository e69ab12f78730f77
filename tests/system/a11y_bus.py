"""Reads and drives the running program through the accessibility bus, as a
screen reader does, and checks what a blind student would meet: each page's
tree (role, name, value, captions), every exercise done through the bus
alone, and the events a reader is told of on the way.

Run by tests/system/a11y_bus.sh inside a private session bus and X server; with
--dump it prints each page's tree in the tables' form instead of checking.
"""
import os
import re
import subprocess
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import program_places as places  # noqa: E402
from program_places import pump  # noqa: E402

# The per-interface getters read best here; their deprecation is only a rename.
warnings.filterwarnings("ignore", category=DeprecationWarning)

BINARY = sys.argv[1]
DUMP = "--dump" in sys.argv
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


# ---------------------------------------------------------------- reading

def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def role(node):
    return node.get_role_name()


def name(node):
    return node.get_name()


def handle(node):
    """What tells a node apart: its name; for a text read as its words (a
    level, a dot, a counter, a panel), whose name a reader would say in place
    of the words, the description that holds that name."""
    return node.get_name() or node.get_description() or text_of(node) or ""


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
    """What a reader hears as the node's value: a spin box's text, as the
    reader says it ("3 V"); another node's number, or its text."""
    if role(node) == "spin button":
        return text_of(node)
    v = value_of(node)
    if v is not None:
        return number(v)
    t = text_of(node)
    return t if t is not None else ""


def related(node, kind):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == kind:
            names += [handle(relation.get_target(i)) for i in range(relation.get_n_targets())]
    return names


def row(node):
    """One node as the tables write it: role | name | value | labelled by."""
    labels = related(node, Atspi.RelationType.LABELLED_BY)
    return "%s | %s | %s | %s" % (role(node), handle(node), shown(node).replace("\n", "\\n"), ", ".join(labels))


def find(node, wanted_name, wanted_role=None):
    if handle(node) == wanted_name and (wanted_role is None or role(node) == wanted_role):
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


def labels_of(node):
    """The nodes that label |node|, as its relations say."""
    found = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            found += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return found


def expect_texts(page, table):
    """Each (node name, text or number[, role]) as a reader hears it now."""
    for node_name, wanted, *wanted_role in table:
        node = must_find(page, node_name, *wanted_role)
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
        events.append((event.type, handle(source), role(source)))
    except GLib.Error:
        pass


def heard(kind, node_name):
    return any(t.startswith(kind) and n == node_name for t, n, _ in events)


def expect_heard(kind, node_name):
    if not pump(3, lambda: heard(kind, node_name)):
        fail("no %s event from %r" % (kind, node_name))


# ---------------------------------------------------------------- start

def start():
    # The accessibility bus first, so that nothing starts it on demand.
    launcher = places.start()
    env = dict(os.environ, LC_ALL=os.environ.get("A11Y_LOCALE", "fr_FR.UTF-8"))
    env.pop("QT_QPA_PLATFORM", None)
    app, program = places.program([BINARY], env=env)
    return launcher, app, program


def main():
    launcher, app, program = start()
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-value", "object:text-changed",
                 "object:state-changed:selected"):
        listener.register(kind)
    try:
        frame = children(program)[0]
        pump(5, lambda: frame.get_child_count() > 0)
        run(program, frame)
        if DUMP:
            return
        # The last check pressed "Quitter": the program ends, and well.
        try:
            expect("exit code after Quitter", app.wait(10), 0)
        except subprocess.TimeoutExpired:
            fail("the program is still running after Quitter was pressed")
    finally:
        places.stop(app, launcher)
    if DUMP:
        return
    if failures:
        print("%d failure(s)" % len(failures))
        sys.exit(1)
    print("every check passed")


PAGES = ["Présentation", "Pont de résistance", "Comparateur", "Décodeur", "Montage complet"]
TABS = PAGES + ["Quitter"]


def open_dialog(program, frame):
    button = must_find(frame, "modifier la tension de polarisation", "push button")
    expect("the bias button's key", button.get_description().split(". ")[-1], "touche Alt+M")
    press(button)
    found = []

    def shown_dialog():
        found[:] = [w for w in children(program)
                    if role(w) == "dialog" and states(w).contains(Atspi.StateType.SHOWING)]
        return bool(found)

    if not pump(5, shown_dialog):
        raise SystemExit("FAIL: the bias button's Press opened no dialog")
    return found[0]


def dialog_gone(dialog):
    return not states(dialog).contains(Atspi.StateType.SHOWING)


def dump(program, frame):
    print(row(frame))
    print(row(children(frame)[0]))
    for page_name in PAGES:
        tab = show_page(frame, page_name)
        print("==", row(tab))
        for node in children(tab):
            print("   " + row(node))
    show_page(frame, "Comparateur")
    dialog = open_dialog(program, frame)
    print("==", row(dialog))
    for node in children(dialog):
        print("   " + row(node))
    press(must_find(dialog, "Annuler", "push button"))
    pump(5, lambda: dialog_gone(dialog))


def table(text):
    return [line.strip() for line in text.strip().splitlines()]


def expect_tree(node, wanted):
    """The node's children, in reading order, against a table."""
    got = [row(child).strip() for child in children(node)]
    if got != wanted:
        fail("%s %r reads:\n    %s\n  expected:\n    %s" % (role(node), name(node), "\n    ".join(got),
                                                          "\n    ".join(wanted)))
    # A reader tells nodes apart by their names, or a text by its words and
    # the description that names it; a text's own name stays empty, or a
    # reader would say the name in place of the words, unless the words
    # hold symbols ("E-") and the name says them ("E moins").
    for child in children(node):
        if child.get_text_iface() and role(child) == "label" and name(child) \
                and not re.search(r"\b(plus|moins|volts|kilo-ohms|milliampères|sur 2)\b", name(child)):
            fail("the text %r has a name, said in place of its words" % name(child))
    # A box named by its caption shares the caption's name, as a control
    # labelled in a form does; any other name is one node's.
    named = {}
    for child in children(node):
        named.setdefault(handle(child), []).append(child)
    for twice, nodes in sorted(named.items()):
        controls = [n for n in nodes if role(n) != "label"]
        captions = [n for n in nodes if role(n) == "label"]
        if len(nodes) > 1 and not (len(controls) == 1 and captions
                                   and all(c in labels_of(controls[0]) for c in captions)):
            fail("%r names %d nodes of %r" % (twice, len(nodes), name(node)))
    # Every caption a control names says, in turn, that it labels it.
    for child in children(node):
        for relation in child.get_relation_set():
            if relation.get_relation_type() != Atspi.RelationType.LABELLED_BY:
                continue
            for i in range(relation.get_n_targets()):
                caption = relation.get_target(i)
                if handle(child) not in related(caption, Atspi.RelationType.LABEL_FOR):
                    fail("%r is labelled by %r, which does not label it" % (handle(child), handle(caption)))


def run(program, frame):
    if DUMP:
        dump(program, frame)
        return
    import a11y_bus_tables as tables

    expect("main window", (role(frame), name(frame)), ("frame", "Veltrano"))
    tabs = children(frame)[0]
    expect("page row", role(tabs), "page tab list")
    expect("pages", [(role(t), name(t)) for t in children(tabs)], [("page tab", n) for n in TABS])
    expect("page shown at start", [states(t).contains(Atspi.StateType.SELECTED) for t in children(tabs)],
           [True] + [False] * 5)

    # Each page's tree as the program starts.
    for page_name in PAGES:
        expect_tree(show_page(frame, page_name), table(tables.PAGES[page_name]))
    presentation(frame)
    for page_name in PAGES:  # each was left or shown
        expect_heard("object:state-changed:selected", page_name)

    bridge(frame)
    comparator(program, frame)
    decoder(frame)
    converter(frame)

    # The last tab ends the program, as a click on it does.
    press(must_find(frame, "Quitter", "page tab"))


def presentation(frame):
    page = show_page(frame, "Présentation")
    objectives = text_of(must_find(page, "Présentation", "label"))
    if "convertisseur  Flash ou encore parallèle.\nLes composants" not in objectives:
        fail("the presentation text reads %r" % objectives)
    link = must_find(page, "Envoyer un e-mail à l'auteur", "link")
    if not link.get_description().startswith("mailto:"):
        fail("the link's target reads %r" % link.get_description())
    # A control the Tab key does not reach tells its key, and the link is a
    # Tab stop too.
    expect("the link's key", link.get_description().split(". ")[-1], "touche Alt+E")
    if not states(link).contains(Atspi.StateType.FOCUSABLE):
        fail("Tab does not reach the mail link")
    press(link)
    opened = os.environ["OPENED"]
    if not pump(5, lambda: os.path.exists(opened) and open(opened).read().startswith("mailto:")):
        fail("the link's Press opened nothing")


def bridge(frame):
    page = show_page(frame, "Pont de résistance")
    vref = must_find(page, "Vréf, curseur", "slider")
    expect("Vréf's range", (vref.get_minimum_value(), vref.get_maximum_value(), vref.get_minimum_increment()),
           (-20.0, 20.0, 1.0))
    expect("Vréf's reading", vref.get_description(), "0 volts, de -20 volts à 20 volts")
    set_value(vref, 12)
    expect_texts(page, [("Valeur de Vréf", "12 V"), ("Va, valeur", "12 V"), ("Vb, valeur", "8,4 V"),
                        ("Vc, valeur", "6 V"), ("Ve, valeur", "1,2 V"), ("Courant", "0,24 mA"),
                        ("Ampèremètre", "0,24")])
    expect_heard("object:property-change:accessible-value", "Vréf, curseur")
    expect_heard("object:text-changed", "Valeur de Vréf")
    expect_heard("object:text-changed", "Courant")
    expect_heard("object:property-change:accessible-value", "Ampèremètre")

    # Stepped down from 10 kΩ by its Decrease action, as six clicks would.
    r = must_find(page, "R, curseur", "slider")
    for _ in range(6):
        act(r, "Decrease")
    expect_texts(page, [("R, curseur", "4"), ("Valeur de R (en kilo-ohms)", "4 kilo-ohms", "spin button"), ("Courant", "0,6 mA"), ("Ampèremètre", "0,6")])
    act(r, "Increase")
    expect_texts(page, [("Valeur de R (en kilo-ohms)", "5 kilo-ohms", "spin button"), ("Courant", "0,48 mA")])

    # Clamped to its ends, as the mouse is.
    set_value(vref, 99)
    expect_texts(page, [("Vréf, curseur", "20"), ("Valeur de Vréf", "20 V"), ("Va, valeur", "20 V")])
    set_value(vref, -99)
    expect_texts(page, [("Vréf, curseur", "-20"), ("Valeur de Vréf", "-20 V")])

    # A slider on a page not shown is out of reach, as it is for the mouse.
    show_page(frame, "Présentation")
    set_value(vref, 3)
    pump(0.3)
    expect("Vréf behind another page", value_of(vref), -20.0)


def comparator(program, frame):
    page = show_page(frame, "Comparateur")
    set_value(must_find(page, "E plus, curseur"), 5)
    set_value(must_find(page, "E moins, curseur"), -3)
    expect_texts(page, [("E plus", "5 V", "spin button"), ("E moins", "-3 V", "spin button"), ("Vs, valeur", "5 V"),
                        ("Vs, valeur binaire", "1")])

    dialog = open_dialog(program, frame)
    expect("bias dialog", (name(dialog), states(dialog).contains(Atspi.StateType.MODAL)),
           ("Modification de la tension de polarisation", True))
    import a11y_bus_tables as tables
    expect_tree(dialog, table(tables.DIALOG))

    # While it is up, nothing behind it moves.
    set_value(must_find(page, "E plus, curseur"), -10)
    press(must_find(frame, "Décodeur", "page tab"))
    press(must_find(page, "modifier la tension de polarisation"))
    pump(0.5)
    expect("E+ behind the dialog", value_of(must_find(page, "E plus, curseur")), 5.0)
    expect("page behind the dialog", states(must_find(frame, "Comparateur", "page tab"))
           .contains(Atspi.StateType.SELECTED), True)
    expect("dialogs up", len([w for w in children(program) if role(w) == "dialog"
                              and states(w).contains(Atspi.StateType.SHOWING)]), 1)

    set_value(must_find(dialog, "V plus, curseur"), 12)
    set_value(must_find(dialog, "V moins, curseur"), -12)
    expect_texts(dialog, [("tension de polarisation V plus", "12 V"), ("tension de polarisation V moins", "-12 V")])
    press(must_find(dialog, "OK", "push button"))
    if not pump(5, lambda: dialog_gone(dialog)):
        fail("the bias dialog is still up after OK")
    expect_texts(page, [("V plus, valeur", "12 V"), ("V moins, valeur", "-12 V"), ("Vs, valeur", "12 V"),
                        ("Vs, valeur binaire", "1")])
    set_value(must_find(page, "E plus, curseur"), -5)
    expect_texts(page, [("Vs, valeur", "-12 V"), ("Vs, valeur binaire", "0")])
    expect_heard("object:text-changed", "Vs, valeur binaire")


def decoder(frame):
    page = show_page(frame, "Décodeur")
    set_value(must_find(page, "Entrée", "slider"), 600)
    expect_texts(page, [("A, niveau", "0"), ("B, niveau", "1"), ("C, niveau", "1"), ("D, niveau", "1"),
                        ("Voyant A", "0"), ("Voyant B", "1"), ("Voyant D", "1"),
                        ("E0, valeur", "1"), ("E1, valeur", "1"), ("E2, valeur", "0"),
                        ("Voyant E0", "1"), ("Voyant E1", "1"), ("Voyant E2", "0"),
                        ("Valeur binaire, afficheur", "011")])
    for node_name in ("B, niveau", "Voyant B", "E0, valeur", "Voyant E0", "Valeur binaire, afficheur"):
        expect_heard("object:text-changed", node_name)


def converter(frame):
    page = show_page(frame, "Montage complet")
    set_value(must_find(page, "Vréf, curseur", "slider"), 12)
    u = must_find(page, "U, curseur", "slider")
    expect("U's range", (u.get_minimum_value(), u.get_maximum_value(), u.get_minimum_increment()), (0.0, 12.0, 0.1))
    set_value(u, 6.5)
    expect_texts(page, [("Vréf", "12 V", "spin button"), ("Va", "8,4 V"), ("Vd", "1,2 V"), ("U", "6,5 V", "spin button"),
                        ("A, niveau", "0"), ("B, niveau", "1"), ("Voyant B", "1"), ("E2, valeur", "0"),
                        ("Valeur binaire, afficheur", "011")])
    expect("U's reading", u.get_description(), "6,5 volts, de 0 volts à 12 volts")
    act(u, "Increase")
    expect_texts(page, [("U", "6,6 V", "spin button")])


if __name__ == "__main__":
    main()
