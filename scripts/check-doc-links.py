#!/usr/bin/env python3
"""Fails when the documentation links to a file or a heading that is not there,
or when the README grows past what a newcomer reads in two minutes.

Reads README.md, CONTRIBUTING.md and docs/*.md under ROOT. Every relative
link or picture ([text](target), ![alt](target)) must name an existing file;
a #anchor must name a heading of the target as GitHub spells it (lower case,
punctuation dropped, spaces as hyphens, a repeated heading numbered).
Links inside code (fenced blocks, indented blocks, `spans`) are text.

Usage: check-doc-links.py ROOT [--readme-max-lines N]
"""
import argparse
import pathlib
import re
import sys

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
CODE_SPAN = re.compile(r"`+[^`]*`+")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")
EXTERNAL = re.compile(r"^[a-z][a-z0-9+.-]*:", re.I)


def prose_lines(text):
    """Yields (line number, line) outside code blocks, code spans removed."""
    fenced = False
    previous_blank = True
    for number, line in enumerate(text.split("\n"), 1):
        if line.lstrip().startswith(("```", "~~~")):
            fenced = not fenced
            continue
        indented = line.startswith(("    ", "\t")) and previous_blank
        previous_blank = line.strip() == "" or (indented and previous_blank)
        if fenced or indented:
            continue
        yield number, CODE_SPAN.sub("", line)


def slug(heading):
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    seen = {}
    found = set()
    for _, line in prose_lines(path.read_text(encoding="utf-8")):
        match = HEADING.match(line)
        if not match:
            continue
        base = slug(match.group(1))
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return found


def check(path, root):
    faults = []
    for number, line in prose_lines(path.read_text(encoding="utf-8")):
        for target in LINK.findall(line):
            if EXTERNAL.match(target):
                continue
            file_part, _, anchor = target.partition("#")
            linked = (path.parent / file_part).resolve() if file_part else path
            where = f"{path.relative_to(root)}:{number}"
            if not linked.exists():
                faults.append(f"{where}: {target}: no such file")
            elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
                faults.append(f"{where}: {target}: no heading #{anchor}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", type=pathlib.Path)
    parser.add_argument("--readme-max-lines", type=int, default=200)
    args = parser.parse_args()
    root = args.root.resolve()
    readme = root / "README.md"
    if not readme.is_file():
        print(f"{readme}: missing", file=sys.stderr)
        return 1
    pages = [readme] + [p for p in [root / "CONTRIBUTING.md"] if p.is_file()]
    pages += sorted((root / "docs").glob("*.md"))
    faults = []
    for page in pages:
        faults += check(page, root)
    length = len(readme.read_text(encoding="utf-8").splitlines())
    if length >= args.readme_max_lines:
        faults.append(f"README.md: {length} lines, the front door holds fewer than {args.readme_max_lines}")
    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
