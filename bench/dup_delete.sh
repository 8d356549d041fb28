#!/usr/bin/env bash
# Scan and delete of duplicate copies: the engine against `jdupes -r -d -N`
# (and `fdupes -r -d -N` when asked), side by side, on identical copies of
# one tree per shape (bench/dup_shapes.py):
#   del-small  10,000 originals of 1 B-64 KiB with one copy each and 2,000
#              files of their own, on the bench folder's disk (ext4 here)
#   del-big    25 originals of 50 MB with 4 copies each: 100 copies
#   del-fuse   1,000 originals with one copy each and 200 files of their
#              own, through a bindfs mount of the tree
# The engine is brevox-bench-duplicates FOLDER --delete: the duplicate scan
# and then the clean of every copy the page ticks, in one process, as the
# program's clean worker calls it (without the window and without the
# worker's pacing). Every tool keeps the originals: they lie first by name
# and were last read a year before their copies.
#
#   bench/dup_delete.sh [BUILD_DIR]     (default: build; needs -DBREVOX_BUILD_BENCH=ON)
#
# Runs are interleaved in pairs, the engine first in every other pair, each
# on the tree as it was built: before every run each copy is written back
# from its original with its times, and the disk synced. After every run
# each copy must be gone, each original there with its bytes (its MD5 as
# built) and no other file missing; a run that leaves anything else stops
# the bench. Prints each tool's median over the pairs and the median of
# the pairs' ratios.
#
# BREVOX_DEL_SHAPES names the shapes (default: del-small del-big del-fuse);
# BREVOX_DEL_PAIRS the pairs per shape (default 5); BREVOX_DEL_TOOLS the
# peers (default jdupes; fdupes too with "jdupes fdupes");
# BREVOX_DEL_TREES=DIR keeps the built trees in DIR between runs (the
# del-big tree holds 6.25 GB); BREVOX_DEL_ENGINE=PATH times another build's
# brevox-bench-duplicates; BREVOX_DEL_BASELINE=PATH also times an older
# build's ("before") in every round, the sides' order turning by one each
# round. bindfs is needed for del-fuse, and root or FUSE rights to mount it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"
ENGINE="${BREVOX_DEL_ENGINE:-$BUILD/bench/brevox-bench-duplicates}"
[[ -x "$ENGINE" ]] || { echo "build first (with -DBREVOX_BUILD_BENCH=ON): $ENGINE missing" >&2; exit 2; }
PAIRS="${BREVOX_DEL_PAIRS:-5}"
read -r -a TOOLS <<<"${BREVOX_DEL_TOOLS:-jdupes}"
bench_install "${TOOLS[@]}"
bench_workdir delete
TREES="${BREVOX_DEL_TREES:-$WORK/trees}"
mkdir -p "$TREES" "$WORK/home" "$WORK/out"
export BENCH_DIR="$ROOT/bench"
MOUNT="$WORK/mnt"
cleanup_mount() { mountpoint -q "$MOUNT" 2>/dev/null && fusermount -u "$MOUNT" || true; }
trap 'cleanup_mount; [[ "${BREVOX_BENCH_KEEP:-0}" == 1 ]] || rm -rf "$WORK"' EXIT

# restore TREE: writes back every copy that is missing, from its original
# (and an original a run that failed its check deleted, from its copy), and
# sets every copy's and original's times as built (a tool that read a file
# moved its access time); then syncs.
restore() {
  python3 - "$1" <<'PY'
import os, shutil, sys
tree = sys.argv[1]
sys.path.insert(0, os.environ["BENCH_DIR"])
from dup_shapes import ORIGINAL_TIMES, COPY_TIMES
for line in open(tree + ".copies"):
    copy, original = line.rstrip("\n").split("\t")
    if not os.path.lexists(original):
        shutil.copyfile(copy, original)
    if not os.path.lexists(copy):
        shutil.copyfile(original, copy)
    os.utime(copy, COPY_TIMES)
    os.utime(original, ORIGINAL_TIMES)
PY
  sync
}
# check TREE VIEW TOOL: every copy gone (as seen through VIEW, the folder
# the tool ran on), every original intact, nothing else missing.
check() {
  python3 - "$1" "$2" "$3" <<'PY'
import hashlib, os, sys
tree, view, tool = sys.argv[1:4]
def seen(path):
    return view + path[len(tree):]
left = [c for c, _ in (l.rstrip("\n").split("\t") for l in open(tree + ".copies")) if os.path.lexists(seen(c))]
bad = []
for line in open(tree + ".digests"):
    digest, path = line.rstrip("\n").split("\t", 1)
    try:
        with os.fdopen(os.open(seen(path), os.O_RDONLY | os.O_NOATIME), "rb") as f:
            h = hashlib.md5()
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
        if h.hexdigest() != digest:
            bad.append(path)
    except OSError:
        bad.append(path)
if left or bad:
    sys.exit("%s: %d copies left, %d kept files missing or changed (%s)" %
             (tool, len(left), len(bad), (left + bad)[0]))
PY
}
digests() {  # the MD5 of every file that must stay, once, as built
  python3 - "$1" <<'PY'
import hashlib, os, sys
tree = sys.argv[1]
copies = {l.split("\t")[0] for l in open(tree + ".copies")}
with open(tree + ".digests", "w") as out:
    for folder, _, names in os.walk(tree):
        for name in sorted(names):
            path = os.path.join(folder, name)
            if path in copies:
                continue
            h = hashlib.md5()
            with os.fdopen(os.open(path, os.O_RDONLY | os.O_NOATIME), "rb") as f:
                for block in iter(lambda: f.read(1 << 20), b""):
                    h.update(block)
            out.write("%s\t%s\n" % (h.hexdigest(), path))
PY
}

BASELINE="${BREVOX_DEL_BASELINE:-}"
[[ -z "$BASELINE" || -x "$BASELINE" ]] || { echo "no baseline engine: $BASELINE" >&2; exit 2; }
run_engine() {  # run_engine VIEW [ENGINE]
  env HOME="$WORK/home" BREVOX_WALK_THREADS="$(nproc)" "${2:-$ENGINE}" "$1" --delete >/dev/null 2>"$WORK/out/engine.err"
}
run_peer() {  # run_peer TOOL VIEW
  case "$1" in
    jdupes) jdupes -r -d -N -q "$2" ;;
    fdupes) fdupes -r -d -N -q "$2" ;;
  esac >/dev/null
}
# timed TREE VIEW NAME CMD...: restores, runs, checks; prints the ms.
timed() {
  local tree="$1" view="$2" name="$3" t0 t1
  shift 3
  restore "$tree"
  t0=$(date +%s%N)
  "$@" || { echo "$name failed on $view" >&2; cat "$WORK/out/engine.err" >&2 2>/dev/null || true; exit 1; }
  t1=$(date +%s%N)
  check "$tree" "$view" "$name" >&2 || exit 1
  echo $(((t1 - t0) / 1000000))
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

lines=()
for shape in ${BREVOX_DEL_SHAPES:-del-small del-big del-fuse}; do
  tree="$TREES/$shape"
  [[ -e "$tree.complete" ]] || rm -f "$tree.digests"
  shape_tree "$shape" "$tree"
  [[ -e "$tree.digests" ]] || digests "$tree"
  view="$tree"
  if [[ "$shape" == del-fuse ]]; then
    command -v bindfs >/dev/null || bench_install bindfs
    mkdir -p "$MOUNT"
    cleanup_mount
    bindfs "$tree" "$MOUNT"
    view="$MOUNT"
  fi
  copies=$(wc -l <"$tree.copies")
  sides=(engine "${TOOLS[@]}")
  [[ -n "$BASELINE" ]] && sides+=(before)
  for tool in "${sides[@]}"; do eval "times_${tool}=()"; done
  ratios=()
  before_ratios=()
  for ((p = 0; p < PAIRS; p++)); do
    if [[ -n "$BASELINE" ]]; then
      order=()
      for ((k = 0; k < ${#sides[@]}; k++)); do order+=("${sides[$(((k + p) % ${#sides[@]}))]}"); done
    else
      order=(engine "${TOOLS[@]}")
      ((p % 2)) && order=("${TOOLS[@]}" engine)
    fi
    declare -A pair=()
    for tool in "${order[@]}"; do
      if [[ "$tool" == engine ]]; then
        pair[$tool]=$(timed "$tree" "$view" engine run_engine "$view")
      elif [[ "$tool" == before ]]; then
        pair[$tool]=$(timed "$tree" "$view" before run_engine "$view" "$BASELINE")
      else
        pair[$tool]=$(timed "$tree" "$view" "$tool" run_peer "$tool" "$view")
      fi
      eval "times_${tool}+=(${pair[$tool]})"
    done
    ratios+=("$(awk -v e="${pair[engine]}" -v j="${pair[${TOOLS[0]}]}" 'BEGIN { printf "%.3f", e / j }')")
    [[ -n "$BASELINE" ]] &&
      before_ratios+=("$(awk -v e="${pair[before]}" -v j="${pair[${TOOLS[0]}]}" 'BEGIN { printf "%.3f", e / j }')")
    echo "$shape pair $((p + 1)): $(for t in "${order[@]}"; do printf '%s %s ms  ' "$t" "${pair[$t]}"; done)" >&2
    unset pair
  done
  [[ "$view" == "$MOUNT" ]] && cleanup_mount
  line=$(printf '%-10s %6d copies  engine %s ms' "$shape" "$copies" "$(eval median "\${times_engine[@]}")")
  for tool in "${TOOLS[@]}"; do line+=$(printf '  %s %s ms' "$tool" "$(eval median "\${times_${tool}[@]}")"); done
  line+=$(printf '  engine/%s (median of the pairs) %s' "${TOOLS[0]}" "$(median "${ratios[@]}")")
  [[ -n "$BASELINE" ]] && line+=$(printf '  before %s ms, before/%s %s' "$(median "${times_before[@]}")" \
    "${TOOLS[0]}" "$(median "${before_ratios[@]}")")
  lines+=("$line")
done

echo
echo "scan and delete, $PAIRS interleaved pairs per shape, medians; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%s\n' "${lines[@]}"
