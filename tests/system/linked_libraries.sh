#!/bin/sh
# Whether a binary names a shared library among those it needs (ELF NEEDED
# entries), as the build says it must or must not.
# Usage: linked_libraries.sh BINARY links|lacks LIBRARY-PREFIX
set -u
binary=$1
want=$2
library=$3
command -v readelf >/dev/null || { echo "FAIL: readelf is missing (package binutils)"; exit 1; }
[ -f "$binary" ] || { echo "FAIL: no binary $binary"; exit 1; }
needed=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "FAIL: readelf lists no needed library in $binary"; exit 1; }
echo "$binary needs:" $needed
case "$want" in
  links) echo "$needed" | grep -q "^$library" || { echo "FAIL: $library is not among them"; exit 1; } ;;
  lacks) echo "$needed" | grep -q "^$library" && { echo "FAIL: $library is among them"; exit 1; } ;;
  *) echo "FAIL: links or lacks, not $want"; exit 1 ;;
esac
exit 0
