#!/usr/bin/env python3
"""The commit-message check on a small repository made for it: a history
that follows the convention passes; a long subject, a period, a missing
blank line, a long body line and a missing body each fail by name; a shallow
clone, a repository without the base commit and a machine without git fail
instead of passing having read nothing.

Usage: commit_messages_found.py CHECKER
"""
import os
import pathlib
import subprocess
import sys
import tempfile

CHECKER = sys.argv[1]
GOOD = "Add the ladder page\n\nThe lesson starts from the divider: the thresholds come from it.\n"
BAD = ("Add the comparator page with its bias dialog and its sliders.\n"
       "It saturates at its rails.\n"
       "A line of the body far longer than seventy-two columns, which a log cannot show whole.\n")


def git(repo, *args):
    env = dict(os.environ, GIT_AUTHOR_NAME="Fixture", GIT_AUTHOR_EMAIL="fixture@example.org",
               GIT_COMMITTER_NAME="Fixture", GIT_COMMITTER_EMAIL="fixture@example.org")
    return subprocess.run(["git", "-C", str(repo), *args], check=True, capture_output=True, text=True,
                          env=env).stdout.strip()


def commit(repo, message):
    git(repo, "commit", "-q", "--allow-empty", "-m", message)
    return git(repo, "rev-parse", "HEAD")


def check(repo, base, path=None):
    env = dict(os.environ)
    if path is not None:
        env["PATH"] = path
    result = subprocess.run([sys.executable, CHECKER, "--repo", str(repo), "--base", base],
                            capture_output=True, text=True, env=env)
    return result.returncode, result.stdout


def expect(name, outcome, status, texts):
    code, out = outcome
    missing = [t for t in texts if t not in out]
    ok = code == status and not missing
    print(f"{'ok  ' if ok else 'FAIL'} {name}: exit {code}")
    if not ok:
        print(f"     expected exit {status} and {missing!r} in:\n{out}")
    return ok


def main():
    results = []
    with tempfile.TemporaryDirectory() as scratch:
        repo = pathlib.Path(scratch) / "repo"
        repo.mkdir()
        git(repo, "init", "-q")
        base = commit(repo, "The old way: a long one-line subject that says everything at once.")
        commit(repo, GOOD)
        results.append(expect("a history that follows the convention", check(repo, base), 0,
                              ["1 commits after", "0 breaking"]))
        commit(repo, BAD)
        commit(repo, "Fix the decoder")
        results.append(expect("each fault named", check(repo, base), 1, [
            "subject of 61 characters (at most 50)", "subject ends with a period", "second line not blank",
            "body line 3 of 86 columns (at most 72)", "Fix the decoder\n    no body saying why",
            "3 commits after", "2 breaking"]))
        shallow = pathlib.Path(scratch) / "shallow"
        subprocess.run(["git", "clone", "-q", "--depth", "1", repo.as_uri(), str(shallow)], check=True)
        results.append(expect("a shallow clone", check(shallow, base), 1, ["FAIL:", "shallow clone"]))
        results.append(expect("a base the history lacks", check(repo, "0" * 40), 1, ["FAIL: cannot read"]))
        results.append(expect("no git", check(repo, base, path=scratch), 1, ["FAIL: git is not installed"]))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
