#!/bin/sh
# The code follows the house style that .clang-format describes.
set -e
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
