#!/usr/bin/env python3
"""Fails when a translation catalogue lags behind the sources or leaves a
text untranslated.

    scripts/check-translations.py LUPDATE SOURCE_LIST TS... [-- LUPDATE_OPTIONS...]

LUPDATE is Qt's lupdate, SOURCE_LIST a file naming one source a line (as
`make translations` reads them), the LUPDATE_OPTIONS those it runs with.
Each .ts is brought up to date in a scratch copy: any difference from the
file as it stands means it is stale (`make translations` was not run after
a text changed). Then every text must have its translation, keep the
translation's %1, %2... and, when shorter than five characters, carry a
comment for the translator ("E+", "s": what is it?).
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SHORT = 5


def stale(lupdate, sources, ts, options):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        run = subprocess.run([lupdate, *options, "@" + sources, "-ts", copy], capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        with open(ts, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
            before, after = a.read().splitlines(), b.read().splitlines()
    if before == after:
        return []
    changes = [line for line in difflib.unified_diff(before, after, lineterm="", n=0)
               if line[:1] in "+-" and not line.startswith(("+++", "---"))]
    return ["stale (run `make translations`):"] + ["  " + line.strip() for line in changes[:40]]


def placeholders(text):
    return sorted(set(re.findall(r"%\d", text or "")))


def untranslated(ts):
    faults = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            text = translation.text if translation is not None else None
            where = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                continue
            if kind == "unfinished" or not text:
                faults.append(f"no translation: {where}")
            elif placeholders(source) != placeholders(text):
                faults.append(f"placeholders differ: {where} -> {text!r}")
            if len(source.strip()) < SHORT and not (message.findtext("extracomment") or message.findtext("comment")):
                faults.append(f"short text without a comment for the translator: {where}")
    return faults


def main(args):
    options = []
    if "--" in args:
        options = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    if len(args) < 3:
        print(__doc__)
        return 2
    lupdate, sources, catalogues = args[0], args[1], args[2:]
    failed = False
    for ts in catalogues:
        faults = stale(lupdate, sources, ts, options) + untranslated(ts)
        for fault in faults:
            print(f"{os.path.basename(ts)}: {fault}")
        failed = failed or bool(faults)
    if not failed:
        print("every catalogue up to date and complete:", *map(os.path.basename, catalogues))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
