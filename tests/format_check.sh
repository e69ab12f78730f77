#!/bin/sh
# The code follows the house style that .clang-format describes. The files
# checked are those git tracks: outside a git checkout, or with no source
# file found, the check fails rather than pass having looked at nothing.
set -eu
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "FAIL: clang-format is not installed"; exit 1; }
command -v git >/dev/null || { echo "FAIL: git is not installed"; exit 1; }
files=$(git ls-files '*.cpp' '*.h') || { echo "FAIL: $(pwd) is not a git checkout: no list of files to check"; exit 1; }
[ -n "$files" ] || { echo "FAIL: git lists no .cpp or .h file in $(pwd)"; exit 1; }
echo "$files" | xargs clang-format --dry-run --Werror
echo "$(echo "$files" | wc -l) files follow .clang-format"
