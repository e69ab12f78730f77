#!/usr/bin/env python3
"""The real binary's command line, in French and in English: --help and
--version answered on standard output with status 0, with no display at all;
a wrong zoom, an unknown option and an argument too many refused on standard
error with status 2, after Qt has taken its own options (-platform).

Usage: command_line.py BINARY VERSION
"""
import os
import subprocess
import sys
import tempfile

BINARY, VERSION = sys.argv[1], sys.argv[2]

FRENCH = {"LC_ALL": "fr_FR.UTF-8"}
ENGLISH = {"LANGUAGE": "en", "LC_ALL": "en_US.UTF-8"}
TRY_FR = "Essayez « veltrano --help »."
TRY_EN = "Try 'veltrano --help'."

# (name, language, display, arguments, status, what stdout holds, what stderr holds)
CASES = [
    ("help, French", FRENCH, False, ["--help"], 0,
     ["Utilisation : veltrano [options]\n", "  -h, --help ", "  -v, --version ",
      "  --zoom <pourcentage> ", "de 67 à 300 %"], []),
    ("help, English", ENGLISH, False, ["--help"], 0,
     ["Usage: veltrano [options]\n", "  -h, --help ", "  --zoom <percent> ", "from 67 to 300 %"], []),
    ("short help", FRENCH, False, ["-h"], 0, ["Utilisation : veltrano [options]\n"], []),
    ("help after a zoom", ENGLISH, False, ["--zoom", "150", "--help"], 0, ["Usage: veltrano"], []),
    ("version, French", FRENCH, False, ["--version"], 0,
     [f"Veltrano {VERSION}\n", "Logiciel libre sous licence GPL-3.0"], []),
    ("version, English", ENGLISH, False, ["-v"], 0, [f"Veltrano {VERSION}\n", "Free software"], []),
    ("zoom not a number, French", FRENCH, True, ["--zoom", "abc"], 2, [],
     ["veltrano : --zoom attend un pourcentage entier de 67 à 300, pas « abc »\n", TRY_FR]),
    ("zoom not a number, English", ENGLISH, True, ["--zoom=abc"], 2, [],
     ["veltrano: --zoom expects a whole percentage from 67 to 300, not 'abc'\n", TRY_EN]),
    ("zoom too large", ENGLISH, True, ["--zoom", "1000"], 2, [], ["not '1000'"]),
    ("zoom too small", FRENCH, True, ["--zoom=10%"], 2, [], ["pas « 10% »"]),
    ("zoom without a value", ENGLISH, True, ["--zoom"], 2, [],
     ["veltrano: --zoom expects a whole percentage from 67 to 300\n"]),
    ("unknown option, French", FRENCH, True, ["--bogus"], 2, [], ["veltrano : option inconnue « --bogus »\n", TRY_FR]),
    ("unknown option, English", ENGLISH, True, ["--bogus"], 2, [], ["veltrano: unknown option '--bogus'\n", TRY_EN]),
    ("Qt's own options taken first", ENGLISH, True, ["-platform", "offscreen", "--zoom", "150", "-x"], 2, [],
     ["veltrano: unknown option '-x'\n"]),
    ("an argument too many", FRENCH, True, ["page"], 2, [], ["veltrano : argument inattendu « page »\n", TRY_FR]),
]


def run(language, display, arguments, home):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    env.update(language)
    env["XDG_CONFIG_HOME"] = home
    env["XDG_RUNTIME_DIR"] = home
    if display:
        # Qt's offscreen screen: the application object is made, and the
        # arguments Qt leaves are refused before any window is built.
        env["QT_QPA_PLATFORM"] = "offscreen"
    return subprocess.run([BINARY] + arguments, env=env, capture_output=True, text=True, timeout=60)


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as home:
        os.chmod(home, 0o700)
        for name, language, display, arguments, status, out, err in CASES:
            result = run(language, display, arguments, home)
            faults = []
            if result.returncode != status:
                faults.append(f"exit status {result.returncode}, expected {status}")
            faults += [f"stdout lacks {text!r}" for text in out if text not in result.stdout]
            faults += [f"stderr lacks {text!r}" for text in err if text not in result.stderr]
            if status == 0 and result.stderr:
                faults.append("stderr not empty")
            if status != 0 and result.stdout:
                faults.append("stdout not empty")
            print(f"{'FAIL' if faults else 'ok  '} {name}: {' '.join(arguments)} -> {result.returncode}")
            for fault in faults:
                print(f"     {fault}\n     stdout: {result.stdout!r}\n     stderr: {result.stderr!r}")
            failures += bool(faults)
    print(f"{len(CASES)} cases, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
