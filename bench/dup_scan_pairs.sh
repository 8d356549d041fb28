#!/usr/bin/env bash
# The duplicate scan of this build against an older build's and jdupes -rHz,
# interleaved, on trees of bench/dup_shapes.py:
#
#   bench/dup_scan_pairs.sh OLD_BUILD_DIR [BUILD_DIR [MID_BUILD_DIR]]
#
# Each round runs, in an order that turns by one every round: this build's
# probe (brevox-probe scan 5) on every processor it may use and on one
# thread (BREVOX_WALK_THREADS=1: one walking thread and one grouping
# worker), the older build's probe the same two ways (and a third build's,
# "mid", when given), and jdupes -rHzq.
# Before the rounds every side's groups are compared, as sets of files
# (device and inode). Prints each side's median over the rounds, and its
# ratio to jdupes.
#
# BREVOX_PAIR_SHAPES names the shapes (default: deep links mixed; deep20k,
# small, window also serve); BREVOX_PAIR_ROUNDS the rounds (default 7);
# BREVOX_PAIR_TREES=DIR keeps the trees in DIR between runs.
set -euo pipefail
OLD="${1:?usage: bench/dup_scan_pairs.sh OLD_BUILD_DIR [BUILD_DIR [MID_BUILD_DIR]]}"
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${2:-}"
OLD_PROBE="$OLD/Ostrel.app/Contents/MacOS/brevox-probe"
[[ -x "$OLD_PROBE" ]] || { echo "no probe in $OLD: $OLD_PROBE" >&2; exit 2; }
MID_PROBE="${3:+$3/Ostrel.app/Contents/MacOS/brevox-probe}"
[[ -z "$MID_PROBE" || -x "$MID_PROBE" ]] || { echo "no probe in $3: $MID_PROBE" >&2; exit 2; }
ROUNDS="${BREVOX_PAIR_ROUNDS:-7}"
bench_install jdupes
bench_workdir pairs
TREES="${BREVOX_PAIR_TREES:-$WORK/trees}"
mkdir -p "$TREES" "$WORK/home"

probe_scan() {  # probe_scan PROBE THREADS TREE
  local threads=()
  [[ "$2" == 1 ]] && threads=(BREVOX_WALK_THREADS=1) || threads=(BREVOX_WALK_THREADS="$(nproc)")
  env HOME="$WORK/home" "${threads[@]}" "$1" scan 5 "$3" --no-progress 2>/dev/null
}
run_side() {  # run_side SIDE TREE
  case "$1" in
    new) probe_scan "$PROBE" all "$2" ;;
    new1) probe_scan "$PROBE" 1 "$2" ;;
    old) probe_scan "$OLD_PROBE" all "$2" ;;
    old1) probe_scan "$OLD_PROBE" 1 "$2" ;;
    mid) probe_scan "$MID_PROBE" all "$2" ;;
    mid1) probe_scan "$MID_PROBE" 1 "$2" ;;
    jdupes) jdupes -rHzq "$2" ;;
  esac
}
groups_of() {  # groups_of SIDE TREE: one line per group, sorted device:inode fields
  if [[ "$1" == jdupes ]]; then run_side "$1" "$2" | groups_blank_separated; else run_side "$1" "$2" | groups_probe; fi |
    canon_files
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

SIDES=(new new1 old old1 jdupes)
[[ -n "$MID_PROBE" ]] && SIDES+=(mid mid1)
lines=()
for shape in ${BREVOX_PAIR_SHAPES:-deep links mixed}; do
  tree="$TREES/$shape"
  shape_tree "$shape" "$tree"
  groups_of jdupes "$tree" >"$WORK/jdupes.groups"
  for side in new old ${MID_PROBE:+mid}; do
    groups_of "$side" "$tree" >"$WORK/$side.groups"
    cmp -s "$WORK/$side.groups" "$WORK/jdupes.groups" ||
      { echo "$shape: the $side build's groups differ from jdupes'" >&2; diff "$WORK/$side.groups" "$WORK/jdupes.groups" | head >&2; exit 1; }
  done
  declare -A times=()
  for ((r = 0; r < ROUNDS; r++)); do
    for ((k = 0; k < ${#SIDES[@]}; k++)); do
      side=${SIDES[$(((k + r) % ${#SIDES[@]}))]}
      t0=$(date +%s%N)
      run_side "$side" "$tree" >/dev/null
      t1=$(date +%s%N)
      times[$side]+=" $(((t1 - t0) / 1000000))"
    done
  done
  j=$(median ${times[jdupes]})
  line=$(printf '%-7s %5d groups  jdupes %6d ms' "$shape" "$(wc -l <"$WORK/jdupes.groups")" "$j")
  for side in new ${MID_PROBE:+mid} old new1 ${MID_PROBE:+mid1} old1; do
    m=$(median ${times[$side]})
    line+=$(awk -v s="$side" -v m="$m" -v j="$j" 'BEGIN { printf "  %s %d ms (%.2f)", s, m, m / j }')
  done
  lines+=("$line")
  unset times
done
echo
echo "duplicate scan, $ROUNDS interleaved rounds, medians (ratio to jdupes -rHz); new/mid/old: every processor," \
  "new1/mid1/old1: one thread; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%s\n' "${lines[@]}"
