"""Runs the installed Orca unchanged but for its debug log, which it writes
through a buffer: here each line reaches the file as Orca writes it, so that
the check hears every utterance when it is said. Arguments as Orca's own;
the log's path is the one after --debug-file."""
import builtins
import sys

ORCA = "/usr/bin/orca"
log = sys.argv[sys.argv.index("--debug-file") + 1]
_open = builtins.open


def _line_buffered_log(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered_log
sys.argv[0] = ORCA
with _open(ORCA, encoding="utf-8") as source:
    code = compile(source.read(), ORCA, "exec")
exec(code, {"__name__": "__main__", "__file__": ORCA})
