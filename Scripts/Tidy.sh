#!/usr/bin/env bash
# Runs clang-tidy 19 with the repository's .clang-tidy over the sources of the optimised build, in
# parallel, and prints each finding once. Needs a configured build/ (./check makes one).
#
#   Scripts/Tidy.sh [path ...]      (default: Source)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/Setup.sh"
kavelo_install_packages Scripts/TidyPackages.txt
[ -f build/compile_commands.json ] || cmake --preset release >/dev/null
paths=("${@:-Source}")
find "${paths[@]}" -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(kavelo_jobs)" clang-tidy-19 -p build --quiet \
        --extra-arg=-Wno-unknown-warning-option 2>/dev/null |
    grep -E '^/.*(warning|error):' | sort -u
