# Sourced by the checks that press the mail link: the link hands its target
# to xdg-open, and a stand-in in the folder $STUBS records it in
# $STUBS/opened. Put $STUBS first on the program's PATH.
cat >"$STUBS/xdg-open" <<'STUB'
#!/bin/sh
echo "$1" >>"$(dirname "$0")/opened"
STUB
chmod +x "$STUBS/xdg-open"
