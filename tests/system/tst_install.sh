#!/bin/sh
# Installs the build into a fresh prefix, as `cmake --install` does for a
# package, and checks what a desktop reads there: the menu entry and the
# software-centre description pass their validators, the entry starts the
# installed binary and names an installed icon, and every theme size of the
# icon is the picture scripts/make-icon.py draws at that size; the manual page
# is French by default and English in an English locale, and man renders
# each without a warning.
# Usage: tst_install.sh <build dir> <source dir>
set -eu
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.example.veltrano
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -x "$prefix/bin/veltrano" ] || fail "no bin/veltrano"
[ -f "$desktop" ] || fail "no $id.desktop"
[ -f "$metainfo" ] || fail "no $id.metainfo.xml"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

key() { sed -n "s/^$1=//p" "$desktop"; }

# The entry and the description in both languages of the program: the base
# strings English, each with its French.
for k in GenericName Comment Keywords; do
    [ -n "$(key "$k")" ] || fail "the menu entry has no $k"
    [ -n "$(key "$k\\[fr\\]")" ] || fail "the menu entry has no $k[fr]"
done
[ "$(key 'Comment\[fr\]')" != "$(key Comment)" ] || fail "Comment[fr] is the English comment"
english=$(grep -c '<p>' "$metainfo")
french=$(grep -c '<p xml:lang="fr">' "$metainfo")
[ "$english" -gt 0 ] && [ "$english" -eq "$french" ] \
    || fail "the description has $english English paragraphs and $french French ones"
for lang in fr en; do
    grep -q "<lang>$lang</lang>" "$metainfo" || fail "the description does not list the language $lang"
done
exe=$(key Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$exe" ] || fail "Exec=$exe is not the installed binary"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the description does not launch $id.desktop"
grep -q "<binary>$exe</binary>" "$metainfo" || fail "the description does not provide $exe"

icon=$(key Icon)
picture=$(mktemp)
for size in 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || fail "no $size x $size icon named $icon"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size"
    if command -v python3 >/dev/null; then
        python3 "$source/scripts/make-icon.py" --size "$size" "$picture"
        cmp -s "$picture" "$png" || fail "$size x $size icon differs from make-icon.py --size $size"
    fi
done
rm -f "$picture"

command -v man >/dev/null && command -v lexgrog >/dev/null || fail "man-db is not installed"
for page in man1:NOM:fr_FR en/man1:NAME:en_US; do
    dir=${page%%:*}; heading=${page#*:}; locale=${heading#*:}; heading=${heading%:*}
    gz=$prefix/share/man/$dir/veltrano.1.gz
    [ -f "$gz" ] || fail "no share/man/$dir/veltrano.1.gz"
    gzip -t "$gz" || fail "$gz is not gzip data"
    found=$(env -i PATH="$PATH" MANPATH="$prefix/share/man" LC_ALL=$locale.UTF-8 man -w veltrano) || true
    [ "$found" = "$gz" ] || fail "man veltrano in $locale finds $found, not $gz"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $dir/veltrano.1.gz: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$gz" 2>/dev/null | grep -qx "$heading" \
        || fail "$dir/veltrano.1.gz has no $heading section"
    LC_ALL=C.UTF-8 lexgrog "$gz" | grep -q ': "veltrano - ' || fail "$dir/veltrano.1.gz has no whatis line"
done
echo "installed files pass"
