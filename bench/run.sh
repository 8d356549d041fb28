#!/usr/bin/env bash
# Times the engine against the public tools on one fixture, side by side:
#   walker (no-op callback)   vs  find ROOT -printf ''
#   allocated size of a tree  vs  du -sB1 ROOT
#   MD5 of a 256 MiB file     vs  md5sum FILE
#
#   bench/run.sh [BUILD_DIR]      (default: build; needs -DBREVOX_BUILD_BENCH=ON)
# Fixture: 100,000 files in 10,000 folders, under $BREVOX_BENCH_DIR or /tmp.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
DRIVER="$BUILD/bench/brevox-bench-driver"
RUNS="${BREVOX_BENCH_RUNS:-5}"
[[ -x "$DRIVER" ]] || { echo "build first: $DRIVER missing" >&2; exit 2; }

WORK="$(mktemp -d "${BREVOX_BENCH_DIR:-/tmp}/brevox-bench-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

echo "building fixture in $WORK ..." >&2
python3 - "$WORK/tree" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(10000):
    folder = os.path.join(root, "D%03d" % (d // 100), "Sub%03d" % (d % 100))
    os.makedirs(folder, exist_ok=True)
    for f in range(10):
        with open(os.path.join(folder, "file%d.dat" % f), "wb") as fh:
            fh.write(b"x" * ((d * 7 + f * 131) % 5000))
PY
head -c $((256 * 1024 * 1024)) /dev/urandom > "$WORK/big.bin"

# best_of CMD...: the best wall time in ms over $RUNS runs, after one warm-up.
best_of() {
  "$@" >/dev/null 2>&1
  local best=""
  for ((i = 0; i < RUNS; i++)); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    local ms=$(((t1 - t0) / 1000000))
    [[ -z "$best" || $ms -lt $best ]] && best=$ms
  done
  echo "$best"
}

compare() {
  local label="$1" ours="$2" theirs="$3" tool="$4"
  awk -v l="$label" -v o="$ours" -v t="$theirs" -v tool="$tool" \
    'BEGIN { printf "%-28s %8d ms   %-14s %8d ms   ratio %.2f\n", l, o, tool, t, (t > 0 ? o / t : 0) }'
}

# Both sides must agree before their times mean anything.
[[ "$("$DRIVER" md5 "$WORK/big.bin")" == "$(md5sum "$WORK/big.bin" | cut -c1-32)" ]] || { echo "MD5 differs" >&2; exit 1; }

walk_ours=$(best_of "$DRIVER" walk "$WORK/tree")
walk_find=$(best_of find "$WORK/tree" -printf '')
walk_find_stat=$(best_of find "$WORK/tree" -printf '%b')
size_ours=$(best_of "$DRIVER" size "$WORK/tree")
size_du=$(best_of du -sB1 "$WORK/tree")
md5_ours=$(best_of "$DRIVER" md5 "$WORK/big.bin")
md5_tool=$(best_of md5sum "$WORK/big.bin")

echo "best of $RUNS warm runs on $(nproc) cores:"
compare "walker (no-op callback)" "$walk_ours" "$walk_find" "find"
# The walker reads every entry's allocated size; find -printf '%b' does the same work.
compare "walker (no-op callback)" "$walk_ours" "$walk_find_stat" "find %b"
compare "allocated size of tree" "$size_ours" "$size_du" "du -sB1"
compare "MD5 of 256 MiB" "$md5_ours" "$md5_tool" "md5sum"
