#!/usr/bin/env bash
# The duplicate page on a large folder against the engine alone, side by
# side: the window's results and their memory beside the engine's own scan,
# then the window's delete of what it ticked.
#
#   bench/dup_window.sh [BUILD_DIR]     (default: build; needs -DBREVOX_BUILD_BENCH=ON and the program)
#
# The folder is bench/dup_shapes.py's window shape: 400,000 files, 60,000
# pairs of equal files. Each pair of runs, in turn the engine first and the
# window first: the engine alone is brevox-probe scan 5 FOLDER (its wall
# time, and its peak resident size, /usr/bin/time's maximum, less the
# probe's size on an empty folder); the window is
# ostrel-duplicate-window-bench FOLDER (the time from Scan to the results
# shown, and its peak less its size before the scan). Prints the medians
# and the ratios window / engine (aims: time 1.2, memory 1.5). Then
# $BREVOX_WINDOW_DELETES runs (default 1) of the window deleting the 60,000
# copies its page ticks: the time, the event loop's longest stall, and the
# check that every ticked copy went and every other file stayed whole (the
# bench writes the copies back after each run).
#
# BREVOX_WINDOW_PAIRS (default 5); BREVOX_WINDOW_TREE=DIR keeps the folder
# in DIR between runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"
WINDOW="$BUILD/bench/ostrel-duplicate-window-bench"
[[ -x "$WINDOW" ]] || { echo "build first (with the program and -DBREVOX_BUILD_BENCH=ON): $WINDOW missing" >&2; exit 2; }
PAIRS="${BREVOX_WINDOW_PAIRS:-5}"
bench_workdir window
TREE="${BREVOX_WINDOW_TREE:-$WORK/window}"
mkdir -p "$WORK/home" "$WORK/empty"
shape_tree window "$TREE"
export QT_QPA_PLATFORM=offscreen BREVOX_WALK_THREADS="$(nproc)"

engine() {  # engine FOLDER: "ms kB" of the probe's scan
  env HOME="$WORK/home" /usr/bin/time -f '%e %M' -o "$WORK/time" "$PROBE" scan 5 "$1" --no-progress >/dev/null 2>&1
  awk '{ printf "%d %d\n", $1 * 1000, $2 }' "$WORK/time"
}
window() {  # "ms MB" of the window: results shown, peak - idle
  "$WINDOW" "$TREE" | awk '/^results shown:/ { t = $3 } /^memory:/ { m = $(NF - 1) } END { print t, m }'
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

read -r _ empty_kb <<<"$(engine "$WORK/empty")"
e_ms=() e_mb=() w_ms=() w_mb=()
for ((p = 0; p < PAIRS; p++)); do
  for side in $( ((p % 2)) && echo "window engine" || echo "engine window"); do
    if [[ "$side" == engine ]]; then
      read -r ms kb <<<"$(engine "$TREE")"
      e_ms+=("$ms")
      e_mb+=("$(awk -v k="$kb" -v e="$empty_kb" 'BEGIN { printf "%.1f", (k - e) * 1024 / 1e6 }')")
    else
      read -r ms mb <<<"$(window)"
      w_ms+=("$ms")
      w_mb+=("$mb")
    fi
  done
  echo "pair $((p + 1)): engine ${e_ms[-1]} ms ${e_mb[-1]} MB, window ${w_ms[-1]} ms ${w_mb[-1]} MB" >&2
done
em=$(median "${e_ms[@]}") eb=$(median "${e_mb[@]}") wm=$(median "${w_ms[@]}") wb=$(median "${w_mb[@]}")

echo
echo "window shape ($(find "$TREE" -type f | wc -l) files), $PAIRS interleaved pairs, medians; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v em="$em" -v wm="$wm" 'BEGIN { printf "time to the results: engine %d ms, window %d ms, window/engine %.2f (aim 1.2)\n", em, wm, wm / em }'
awk -v eb="$eb" -v wb="$wb" 'BEGIN { printf "memory: engine peak %.1f MB, window peak - idle %.1f MB, window/engine %.2f (aim 1.5)\n", eb, wb, wb / eb }'
for ((d = 0; d < ${BREVOX_WINDOW_DELETES:-1}; d++)); do
  "$WINDOW" "$TREE" --delete | grep -E '^(deleted|checked):' || { echo "the window's delete failed its check" >&2; exit 1; }
done
