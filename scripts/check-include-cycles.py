#!/usr/bin/env python3
"""Fails when source units include one another in a circle.

A unit is X.h with X.cpp. A .cpp without a header of its own (a form's
handlers for one page) belongs to the unit whose header it includes first,
the class it implements. A form description X.ui stands for the ui_X.h uic
makes of it, which includes the headers of the controls the form names.
Every quoted include that names another unit's header is an edge; any
strongly connected group of more than one unit is a cycle.

Usage: check-include-cycles.py FOLDER...
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit_of(header):
    return pathlib.PurePath(header).stem


def includes(path):
    if path.suffix == ".ui":
        return [h.text.strip() for h in ET.parse(path).getroot().iter("header") if h.text]
    return INCLUDE.findall(path.read_text(encoding="utf-8"))


def owner(path):
    if path.suffix == ".ui":
        return "ui_" + path.stem
    if path.suffix == ".cpp" and not path.with_suffix(".h").exists():
        first = includes(path)
        return unit_of(first[0]) if first else path.stem
    return path.stem


def read_units(folders):
    files = {}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in (".h", ".cpp", ".ui"):
                files.setdefault(owner(path), []).append(path)
    edges = {unit: set() for unit in files}
    for unit, paths in files.items():
        for path in paths:
            for header in includes(path):
                target = unit_of(header)
                if target in files and target != unit:
                    edges[unit].add(target)
    return edges


def cycles(edges):
    """Tarjan's strongly connected components, without recursion."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for root in sorted(edges):
        if root in index:
            continue
        work = [(root, iter(sorted(edges[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[node])
                if low[node] == index[node]:
                    group = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        group.append(member)
                        if member == node:
                            break
                    if len(group) > 1:
                        found.append(sorted(group))
            elif child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(edges[child]))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return found


def main(folders):
    if not folders:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    edges = read_units(folders)
    if len(edges) == 0:
        print("no source units found in " + " ".join(folders), file=sys.stderr)
        return 2
    found = cycles(edges)
    for group in found:
        print("include cycle: " + " <-> ".join(group))
        for unit in group:
            print("  %s includes %s" % (unit, ", ".join(sorted(edges[unit] & set(group)))))
    if not found:
        print("%d units, no include cycle" % len(edges))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
