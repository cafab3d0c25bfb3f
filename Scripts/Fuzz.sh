#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, address and undefined-behaviour sanitizers) and runs
# each for the given seconds (600 by default), the three at once, one process each. The committed
# seeds stay as they are: each target grows its corpus in build-fuzz/Corpus/<target>, and an input
# that breaks a target lands in build-fuzz/Findings/<target>. Copy a finding to
# Fuzz/Regressions/<target>/, mend the code and add a test in the layer's tests: `ctest --preset fuzz`
# replays every seed and finding, once each.
set -euo pipefail
source "$(dirname "$0")/Setup.sh"

seconds=${1:-600}
targets=(FuzzHostMessages FuzzGameStateText FuzzSavedGame)

kavelo_install_packages Scripts/Packages.txt
kavelo_install_packages Scripts/FuzzPackages.txt
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(kavelo_jobs)"

# The multiplayer target's data directory; a run that ends on its time limit leaves it behind.
export TMPDIR=$PWD/build-fuzz/Tmp
mkdir -p "$TMPDIR"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
    corpus=build-fuzz/Corpus/$target
    findings=build-fuzz/Findings/$target
    mkdir -p "$corpus" "$findings"
    inputs=("$corpus" "Fuzz/Corpus/$target")
    [ -d "Fuzz/Regressions/$target" ] && inputs+=("Fuzz/Regressions/$target")
    [ -f "Fuzz/$target.dict" ] && inputs+=(-dict="Fuzz/$target.dict")
    build-fuzz/bin/$target "${inputs[@]}" \
        -max_total_time="$seconds" \
        -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
        >"build-fuzz/$target.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    wait "${pids[$i]}" || status=1
    echo "${targets[$i]}: $(grep -aE '^#[0-9]+.*(DONE|cov:)' "build-fuzz/${targets[$i]}.log" | tail -1)"
    grep -aE '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' \
        "build-fuzz/${targets[$i]}.log" | sed 's/^/    /' || true
done
find build-fuzz/Findings -type f -printf "finding: %p\n"
exit $status
