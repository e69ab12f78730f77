#!/usr/bin/env python3
"""Writes form descriptions the way Qt Designer saves them: one element a
line, one space of indent a level, and every string that is no text for the
user (colours, font names and styles, addresses) marked notr="true", so the
generated code passes only captions, names and titles to the translator. A
user text the program computes or a symbol that no language changes (a
value, a unit, "+") keeps the notr="true" its author gave it.

    scripts/format-ui.py src/forms/*.ui          rewrite in place
    scripts/format-ui.py --check src/forms/*.ui  exit 1 if one would change
"""
import sys
import xml.etree.ElementTree as ET

# Properties and attributes whose strings a person reads or hears.
USER_TEXT = {"Caption", "Text", "text", "title", "windowTitle", "toolTip", "whatsThis", "statusTip",
             "accessibleName", "accessibleDescription", "accessibleUnit", "accessibleCaption", "placeholderText"}


def escape(text, attribute=False):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    return text


def mark_untranslated(root):
    for owner in list(root.iter("property")) + list(root.iter("attribute")):
        string = owner.find("string")
        if string is None:
            continue
        if owner.get("name") not in USER_TEXT:
            string.set("notr", "true")


def write(element, depth, out):
    pad = " " * depth
    attrs = "".join(f' {k}="{escape(v, True)}"' for k, v in element.attrib.items())
    children = list(element)
    text = element.text if element.text and element.text.strip() else None
    if element.tag == "string" and element.text:
        text = element.text  # a caption's spaces are its own
    if not children and text is None:
        out.append(f"{pad}<{element.tag}{attrs}/>")
    elif not children:
        out.append(f"{pad}<{element.tag}{attrs}>{escape(text)}</{element.tag}>")
    else:
        out.append(f"{pad}<{element.tag}{attrs}>")
        for child in children:
            write(child, depth + 1, out)
        out.append(f"{pad}</{element.tag}>")


def formatted(path):
    root = ET.parse(path).getroot()
    mark_untranslated(root)
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    write(root, 0, out)
    return "\n".join(out) + "\n"


def main(args):
    check = "--check" in args
    paths = [a for a in args if a != "--check"]
    if not paths:
        # Nothing named (an empty glob, say): nothing was looked at.
        print("format-ui.py: no form description given", file=sys.stderr)
        return 2
    changed = []
    for path in paths:
        text = formatted(path)
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                continue
        changed.append(path)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and changed:
        print("not in the form-description layout:", *changed)
        return 1
    if check:
        print("%d form descriptions in Designer's layout" % len(paths))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
