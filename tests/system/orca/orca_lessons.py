"""Every lesson done as a blind student does it: keys pressed on the real
program while the real Orca runs, and what Orca says read back from its
debug log. Each task of LESSONS lists the keys and the words Orca must say
after them; a task fails with what Orca said instead.

Run by tests/system/orca/orca.sh inside a private X server with openbox and a
private session bus; WORK is its scratch folder.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from orca_tables import LESSONS, LESSONS_EN, NEVER  # noqa: E402

BINARY = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
WORK = os.environ["WORK"]
LOG = os.path.join(WORK, "orca-debug.out")
FRENCH = dict(os.environ, LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8", LANGUAGE="fr")
ENGLISH = dict(os.environ, LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8", LANGUAGE="en")
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


class Speech:
    """What Orca has said, read from its debug log as it grows."""

    # An utterance runs from its quote to the closing quote that ends a log
    # line, its voice's settings after it; words read from several lines of
    # a panel span several lines of the log.
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:None|\{[^\n]*\})?$", re.S | re.M)

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def _read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def since_mark(self):
        return [m.group(1) for m in self.UTTERANCE.finditer(self._read()[self.mark:])]

    def set_mark(self):
        self.mark = len(self._read())

    def log_since_mark(self):
        return self._read()[self.mark:]


def norm(text):
    """Orca's words compared without case, and with any run of blanks as one."""
    return re.sub(r"\s+", " ", text).strip().lower()


def opened():
    try:
        with open(os.path.join(WORK, "opened"), encoding="utf-8") as handed:
            return handed.read()
    except FileNotFoundError:
        return ""


def heard_all(speech, phrases):
    said = norm(" | ".join(speech.since_mark()))
    for phrase in phrases:
        if phrase.startswith("at most once:"):
            if said.count(norm(phrase[len("at most once:"):])) > 1:
                return False
        elif phrase.startswith("not:"):
            if norm(phrase[len("not:"):]) in said:
                return False
        elif phrase.startswith("opened:"):
            if not opened().startswith(phrase[len("opened:"):]):
                return False
        elif norm(phrase) not in said:
            return False
    return True


def settle(speech, quiet=0.4, longest=5.0):
    """Waits, as a listener does, until Orca has said what a key made it say:
    until its log has stopped growing for a moment."""
    deadline = time.monotonic() + longest
    size, since = len(speech._read()), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = len(speech._read())
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return


def press(speech, keys):
    for key in keys:
        if key.startswith("repeat:"):
            # A held key: "repeat:100:Up" presses Up 100 times, 30 a second,
            # as a keyboard's own repeat does.
            _, times, name = key.split(":")
            subprocess.run(["xdotool", "key", "--delay", "33", "--repeat", times, name], check=True)
        elif key.startswith("type:"):
            # Typed text, as the student types it; %WORK% is the scratch folder.
            text = key[len("type:"):].replace("%WORK%", WORK)
            subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)
        else:
            subprocess.run(["xdotool", "key", "--delay", "80"] + key.split(), check=True)
        settle(speech)


def start_bus():
    launcher = subprocess.Popen([os.environ["LAUNCHER"], "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION)

    def has_owner(name):
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                                  Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    if not wait_for(lambda: has_owner("org.a11y.Bus"), 10):
        raise SystemExit("FAIL: at-spi-bus-launcher never took the accessibility bus")
    # What a desktop does when its user turns the screen reader on: programs
    # read this to know they are being read.
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", prop, GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, -1, None)
    return launcher


def speech_settings():
    """Orca speaks through the speech dispatcher and eSpeak NG, as on a
    desktop; with no sound card here, the sound goes to ALSA's null device.
    The dispatcher reads this from the folder Orca hands on to it."""
    config = os.path.join(WORK, "config")
    os.makedirs(os.path.join(config, "speech-dispatcher"), exist_ok=True)
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\nDefaultLanguage "fr"\n')
    runtime = os.path.join(WORK, "run")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    return dict(FRENCH, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime)


def start_orca(speech):
    prefs = os.path.join(WORK, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    env = speech_settings()
    # The dispatcher started before Orca: Orca gives up on speech when its
    # own start of the dispatcher takes over 10 s, as it does on a loaded
    # machine.
    subprocess.run(["speech-dispatcher", "--spawn"], env=env, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    if not wait_for(lambda: os.path.exists(socket), 60):
        raise SystemExit("FAIL: the speech dispatcher did not start within 60 s")
    orca = subprocess.Popen([sys.executable, os.path.join(HERE, "orca_logged.py"), "--user-prefs", prefs, "--debug-file", LOG],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    if not wait_for(lambda: "ORCA: Starting registry" in speech.log_since_mark() or orca.poll() is not None, 60):
        raise SystemExit("FAIL: Orca did not start within 60 s:\n" + speech.log_since_mark()[-3000:])
    if orca.poll() is not None:
        raise SystemExit("FAIL: Orca ended at start (status %s):\n%s" % (orca.returncode, speech._read()[-3000:]))
    return orca


def run_lessons(speech, environment, lessons):
    """Starts the program in |environment| and does |lessons| with it, up to
    the task that quits it; returns the program's process."""
    env = dict(environment)
    env.pop("QT_QPA_PLATFORM", None)
    speech.set_mark()
    app = subprocess.Popen([BINARY], env=env)
    only = os.environ.get("ORCA_ONLY")
    for task, keys, phrases in lessons:
        if keys:
            speech.set_mark()
            press(speech, keys)
        checked = not only or re.search(only, task)
        if not checked or wait_for(lambda: heard_all(speech, phrases), float(os.environ.get("ORCA_WAIT", "12"))):
            print("%s %-58s %s" % ("ok  " if checked else "done", task, " | ".join(speech.since_mark())), flush=True)
            if any(key.startswith("repeat:") for key in keys):
                said = speech.since_mark()
                print("     speech noise: %d utterances, %d results" % (len(said), sum("code N" in s for s in said)))
        else:
            fail("%s: after %s Orca said %s, not all of %s"
                 % (task, " ".join(keys) or "start", speech.since_mark(), phrases))
        if app.poll() is not None or task.startswith(("Quitter", "Quit")):
            break
    return app


def main():
    launcher = start_bus()
    speech = Speech(LOG)
    orca = start_orca(speech)
    # Orca greets the user first; the lessons start once it has finished.
    wait_for(lambda: speech.since_mark(), 20)
    settle(speech, quiet=1.0, longest=10.0)
    speech.set_mark()
    app = None
    try:
        for environment, lessons in ((FRENCH, LESSONS), (ENGLISH, LESSONS_EN)):
            app = run_lessons(speech, environment, lessons)
            try:
                status = app.wait(10)
                if status != 0:
                    fail("the program ended with status %s" % status)
            except subprocess.TimeoutExpired:
                fail("the program did not end after Quitter")
        if os.environ.get("ORCA_KEEP_LOG"):
            subprocess.run(["cp", LOG, os.environ["ORCA_KEEP_LOG"]])
        speech.mark = 0
        everything = norm(" | ".join(speech.since_mark()))
        for word in NEVER:
            if norm(word) in everything:
                fail("Orca said %r at some point" % word)
    finally:
        # Ended as a session ends them: the bus launcher takes its bus down
        # with it, and nothing is left holding the test's output open.
        for process in (app, orca, launcher):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
    if orca.poll() not in (None, 0, -9):
        print("note: Orca ended with status", orca.returncode)
    print("%d passed, %d failed" % (len(LESSONS) + len(LESSONS_EN) - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


main()
