#!/usr/bin/env python3
"""Fails when a commit message breaks the house convention.

Every commit after CONVENTION_BASE must have:
  - a subject of at most 50 characters, with no period at its end;
  - a blank second line, then a body whose lines are at most 72 columns;
  - a body at all (a merge commit may go without one).
The history must be there to be read: without git, outside a repository,
in a shallow clone or without CONVENTION_BASE, the check fails and says so.

Usage: commit_messages.py [--repo DIR] [--base REV]
"""
import argparse
import pathlib
import shutil
import subprocess
import sys

# The last commit written before the convention: its history keeps the long
# one-line subjects of the years before, which nobody rewrites.
CONVENTION_BASE = "9a1c5de2c135559a5b36a38b42034bd367885ba8"

SUBJECT_MAX = 50
BODY_MAX = 72


def git(repo, *args):
    result = subprocess.run(["git", "-C", str(repo), *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"git {' '.join(args)}: {result.stderr.strip()}")
    return result.stdout


def faults_of(message, merge):
    """The faults of one commit message, as sentences."""
    lines = message.rstrip("\n").split("\n")
    subject = lines[0]
    faults = []
    if len(subject) > SUBJECT_MAX:
        faults.append(f"subject of {len(subject)} characters (at most {SUBJECT_MAX})")
    if subject.endswith("."):
        faults.append("subject ends with a period")
    if len(lines) > 1 and lines[1].strip():
        faults.append("second line not blank")
    first = 2 if len(lines) > 1 and not lines[1].strip() else 1
    body = lines[first:]
    if not merge and not any(line.strip() for line in body):
        faults.append("no body saying why")
    for number, line in enumerate(body, first + 1):
        if len(line.expandtabs()) > BODY_MAX:
            faults.append(f"body line {number} of {len(line.expandtabs())} columns (at most {BODY_MAX})")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repo", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--base", default=CONVENTION_BASE)
    args = parser.parse_args()
    if shutil.which("git") is None:
        print("FAIL: git is not installed: no history to read")
        return 1
    try:
        if git(args.repo, "rev-parse", "--is-shallow-repository").strip() == "true":
            print(f"FAIL: {args.repo} is a shallow clone: its history is cut "
                  "(git fetch --unshallow brings it whole)")
            return 1
        git(args.repo, "rev-parse", "--verify", "--quiet", args.base + "^{commit}")
        commits = git(args.repo, "rev-list", "--parents", f"{args.base}..HEAD").split("\n")
    except RuntimeError as error:
        print(f"FAIL: cannot read the history of {args.repo} from {args.base}: {error}")
        return 1
    total = 0
    failed = 0
    for entry in filter(None, commits):
        sha, *parents = entry.split()
        message = git(args.repo, "log", "-1", "--format=%B", sha)
        faults = faults_of(message, merge=len(parents) > 1)
        total += 1
        if faults:
            failed += 1
            print(f"{sha[:10]} {message.splitlines()[0] if message.strip() else '(empty)'}")
            for fault in faults:
                print(f"    {fault}")
    print(f"{total} commits after {args.base[:10]}, {failed} breaking the convention")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
