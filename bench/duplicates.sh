#!/usr/bin/env bash
# Times the engine's duplicate finder against the public tools on one
# generated tree, side by side, after checking that every tool found exactly
# the same groups:
#   brevox-probe scan 5 TREE            (the engine, loaded as the programs load it; one thread)
#   jdupes -rHz TREE, fdupes -rH TREE, rdfind -dryrun true TREE, rmlint -T df TREE
# and the large-file scan (brevox-probe scan 6 over a second tree, given as
# the system root) against find ROOT -type f -size +52428799c (which walks
# the same tree; the files both list are compared by their blocks); then the
# engine and jdupes -rHz over 50 files of 200,000,000 bytes holding one
# identical pair (large files of one size: the pair is read whole).
#
#   bench/duplicates.sh [BUILD_DIR]     (default: build; needs -DBREVOX_BUILD_BENCH=ON)
#
# Fixture (under $BREVOX_BENCH_DIR or /tmp): about 8,000 files and 5 GB -
# 250 files of 6-20 MiB with sizes no other file has, 1,000 originals with
# 1-2 copies each at other depths (about 30 % of the files are in a group),
# 300 sizes shared by 8 different files each (a third of them with equal
# leading and trailing blocks, differing in the middle), small files of
# random size. No empty files and no hard links, so every tool's defaults
# mean the same groups. The system-root tree: 200,000 empty files in 20,000
# folders and 40 files of 50 MiB or more, 10 of which hold 50 MiB of the
# disk (the others are holes). The large
# same-size files are sparse too: each has its own first 16 KiB (the pair
# shares its), the rest reads as zeros.
# Times are the median of $BREVOX_BENCH_RUNS (default 5) warm runs.
#
# Then four trees of a given shape (bench/dup_shapes.py), each timed side by
# side: the engine on every processor it may use and on two, jdupes -rHz and
# fdupes -rH (those installed), and, for the pair of 1 GiB files, md5sum of
# one of them. Groups are compared as sets of files (device and inode): the
# engine lists each hard-linked file once.
#   small  300,000 files of 1 B-256 KiB, 4-11 folders deep, 35,000 groups
#   multi  500 files of 1-64 MB in groups of one size, one byte changed
#   pair   4 x 1 GiB, one equal pair
#   links  20,000 files and 40,000 hard links to them
# BREVOX_DUP_SHAPES=DIR keeps the shape trees in DIR between runs (built
# there when missing, about 20 GB); BREVOX_DUP_SHAPE_LIST names the shapes
# to run (default all four); BREVOX_DUP_PARTS chooses "fixture",
# "shapes" or both (default); BREVOX_DUP_BASELINE=LIB also times the engine
# library LIB (an older build, loaded by the same probe); the shapes run
# $BREVOX_DUP_SHAPE_RUNS (default 3) times each. Cold runs need permission
# to write /proc/sys/vm/drop_caches; without it only warm runs are made.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"
DRIVER="$BUILD/bench/brevox-bench-duplicates"
[[ -x "$DRIVER" ]] || { echo "build first (with -DBREVOX_BUILD_BENCH=ON): $DRIVER missing" >&2; exit 2; }

PARTS="${BREVOX_DUP_PARTS:-fixture shapes}"
if [[ " $PARTS " == *" fixture "* ]]; then bench_install jdupes fdupes rdfind rmlint; else bench_install jdupes fdupes; fi
# BREVOX_BENCH_KEEP=1 keeps the fixture and the tools' outputs for a look.
bench_workdir dups
# Each tool's groups in one form: one line per group, its paths sorted and
# tab-separated; lines sorted.
canon_blank_separated() { groups_blank_separated | canon_lines; }
canon_lines() {  # one group per line, tab-separated
  while IFS= read -r line; do tr '\t' '\n' <<<"$line" | sort | paste -sd '\t'; done | sort
}
canon_probe() { groups_probe | canon_lines; }
canon_rdfind() {  # results file: duptype id depth size device inode priority name; copies carry -id
  awk '!/^#/ && NF >= 8 { id = ($2 < 0 ? -$2 : $2); name = $8; for (i = 9; i <= NF; i++) name = name " " $i;
       g[id] = (g[id] == "" ? name : g[id] "\t" name) } END { for (id in g) print g[id] }' | canon_lines
}

if [[ " $PARTS " == *" fixture "* ]]; then
TREE="$WORK/tree"
mkdir -p "$WORK/out"

echo "building fixture in $TREE ..." >&2
python3 "$ROOT/bench/dup_shapes.py" mixed "$TREE"
echo "building system-root fixture in $WORK/sysroot ..." >&2
python3 - "$WORK/sysroot" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(20000):
    folder = os.path.join(root, "D%02d" % (d // 1000), "S%02d" % (d // 50 % 20), "T%02d" % (d % 50))
    os.makedirs(folder, exist_ok=True)
    for f in range(10):
        open(os.path.join(folder, "f%d.dat" % f), "wb").close()
    if d % 500 == 0:
        with open(os.path.join(folder, "big.iso"), "wb") as fh:
            fh.truncate(50 * (1 << 20) + d)
            if d % 2000 == 0:
                os.posix_fallocate(fh.fileno(), 0, 50 * (1 << 20))
PY
echo "building large same-size files in $WORK/large ..." >&2
python3 - "$WORK/large" <<'PY'
import os, sys
root = sys.argv[1]
os.makedirs(root)
head = os.urandom(16) * 1024
for i in range(50):
    with open(os.path.join(root, "big%02d.bin" % i), "wb") as fh:
        fh.write(head if i in (7, 31) else os.urandom(16) * 1024)
        fh.truncate(200_000_000)
PY
echo "$(find "$TREE" -type f | wc -l) files, $(du -sh --apparent-size "$TREE" | cut -f1)" >&2

probe_dups() { env HOME="$WORK/home" "$PROBE" scan 5 "${1:-$TREE}" --no-progress 2>/dev/null; }
probe_dups_large() { probe_dups "$WORK/large"; }
probe_large() { env HOME="$WORK/home" BREVOX_SYSROOT="$WORK/sysroot" "$PROBE" scan 6 --no-progress 2>/dev/null; }
mkdir -p "$WORK/home"

probe_dups | canon_probe >"$WORK/out/ours"
"$DRIVER" "$TREE" 2>"$WORK/out/driver.err" | canon_lines >"$WORK/out/driver"
jdupes -rHzq "$TREE" | canon_blank_separated >"$WORK/out/jdupes"
fdupes -rHq "$TREE" | canon_blank_separated >"$WORK/out/fdupes"
(cd "$WORK/out" && rdfind -dryrun true -outputname rdfind.txt "$TREE" >/dev/null)
canon_rdfind <"$WORK/out/rdfind.txt" >"$WORK/out/rdfind"
rmlint -T df -o fdupes:"$WORK/out/rmlint.txt" "$TREE" >/dev/null 2>&1 || true
canon_blank_separated <"$WORK/out/rmlint.txt" >"$WORK/out/rmlint"

groups=$(wc -l <"$WORK/out/ours")
[[ "$groups" -gt 0 ]] || { echo "no groups found: fixture broken" >&2; exit 1; }
for tool in driver jdupes fdupes rdfind rmlint; do
  if ! cmp -s "$WORK/out/ours" "$WORK/out/$tool"; then
    echo "groups differ between the engine and $tool:" >&2
    diff "$WORK/out/ours" "$WORK/out/$tool" | head -20 >&2
    exit 1
  fi
done
members=$(tr '\t' '\n' <"$WORK/out/ours" | wc -l)
echo "all tools agree: $groups groups, $members files in them" >&2

probe_dups_large | canon_probe >"$WORK/out/big-ours"
jdupes -rHzq "$WORK/large" | canon_blank_separated >"$WORK/out/big-jdupes"
[[ $(wc -l <"$WORK/out/big-ours") -eq 1 ]] && cmp -s "$WORK/out/big-ours" "$WORK/out/big-jdupes" ||
  { echo "large same-size files: the engine and jdupes differ (or no pair found)" >&2; exit 1; }

probe_large | awk -F'\t' '$1 == "ITEM" && $3 != 1000 { print $12 }' | sort >"$WORK/out/large-ours"
large_files_on_disk "$WORK/sysroot" >"$WORK/out/large-find"
cmp -s "$WORK/out/large-ours" "$WORK/out/large-find" || { echo "large files differ from find" >&2; exit 1; }


rmlint_run() { rmlint -T df -o fdupes:/dev/null "$TREE"; }
rdfind_run() { (cd "$WORK/out" && rdfind -dryrun true -outputname rdfind-run.txt "$TREE"); }

ours=$(median_ms probe_dups)
declare -A theirs=(
  [jdupes]=$(median_ms jdupes -rHzq "$TREE")
  [fdupes]=$(median_ms fdupes -rHq "$TREE")
  [rdfind]=$(median_ms rdfind_run)
  [rmlint]=$(median_ms rmlint_run)
)
big_ours=$(median_ms probe_dups_large)
big_jdupes=$(median_ms jdupes -rHzq "$WORK/large")
large_ours=$(median_ms probe_large)
large_find=$(median_ms find "$WORK/sysroot" -type f -size +52428799c)

echo
echo "duplicates: $(find "$TREE" -type f | wc -l) files, $(du -sh --apparent-size "$TREE" | cut -f1), $groups groups; median of $RUNS warm runs, $(nproc) cores"
printf '%-34s %8d ms\n' "engine (brevox-probe scan 5)" "$ours"
for tool in jdupes fdupes rdfind rmlint; do
  awk -v t="$tool" -v o="$ours" -v m="${theirs[$tool]}" \
    'BEGIN { printf "%-34s %8d ms   engine/tool %.2f\n", t, m, (m > 0 ? o / m : 0) }'
done
echo "engine $(cat "$WORK/out/driver.err") of $(du -sb --apparent-size "$TREE" | cut -f1) in the tree"
awk -v o="$big_ours" -v j="$big_jdupes" \
  'BEGIN { printf "50 x 200,000,000-byte files, one identical pair: engine %d ms, jdupes -rHz %d ms, engine/tool %.2f\n", o, j, (j > 0 ? o / j : 0) }'
echo
awk -v o="$large_ours" -v f="$large_find" -v n="$(wc -l <"$WORK/out/large-find")" -v e="$(find "$WORK/sysroot" | wc -l)" \
  'BEGIN { printf "large files (%d entries, %d found): engine (scan 6) %d ms, find -size +52428799c %d ms, ratio %.2f\n", e, n, o, f, (f > 0 ? o / f : 0) }'
fi

[[ " $PARTS " == *" shapes "* ]] || exit 0

SHAPES="${BREVOX_DUP_SHAPES:-$WORK/shapes}"
SHAPE_RUNS="${BREVOX_DUP_SHAPE_RUNS:-3}"
mkdir -p "$SHAPES" "$WORK/out" "$WORK/home"
# The engine keeps to one thread on a disk sysfs calls rotational (virtual
# disks often say so of themselves): the thread count is given, the
# processors it may use.
engine() { env HOME="$WORK/home" BREVOX_WALK_THREADS="$(nproc)" "$PROBE" scan 5 "$1" --no-progress "${@:2}" 2>/dev/null; }
engine_2cpu() { taskset -c 0,1 env HOME="$WORK/home" BREVOX_WALK_THREADS=2 "$PROBE" scan 5 "$1" --no-progress 2>/dev/null; }
engine_baseline() { engine "$1" --lib "$BREVOX_DUP_BASELINE"; }
cold() {  # cold CMD...: one run after the page cache is dropped, in ms; "-" when not allowed
  sync
  if ! echo 3 2>/dev/null >/proc/sys/vm/drop_caches; then echo "-"; return; fi
  local t0 t1
  t0=$(date +%s%N); "$@" >/dev/null 2>&1 || true; t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

tools=()
for tool in jdupes fdupes; do command -v "$tool" >/dev/null && tools+=("$tool"); done
run_tool() {  # run_tool TOOL TREE
  case "$1" in
    jdupes) jdupes -rHzq "$2" ;;
    fdupes) fdupes -rHq "$2" ;;
  esac
}
rows=()
for shape in ${BREVOX_DUP_SHAPE_LIST:-small multi pair links}; do
  tree="$SHAPES/$shape"
  shape_tree "$shape" "$tree"
  engine "$tree" | groups_probe | canon_files >"$WORK/out/$shape-ours"
  [[ -s "$WORK/out/$shape-ours" ]] || { echo "$shape: no groups found: tree broken" >&2; exit 1; }
  for tool in "${tools[@]}"; do
    run_tool "$tool" "$tree" | groups_blank_separated | canon_files >"$WORK/out/$shape-$tool"
    cmp -s "$WORK/out/$shape-ours" "$WORK/out/$shape-$tool" ||
      { echo "$shape: groups differ between the engine and $tool" >&2; diff "$WORK/out/$shape-ours" "$WORK/out/$shape-$tool" | head >&2; exit 1; }
  done
  echo "$shape: all tools agree, $(wc -l <"$WORK/out/$shape-ours") groups" >&2
  RUNS_OVERRIDE=$SHAPE_RUNS
  ours=$(median_ms engine "$tree")
  ours2=$(median_ms engine_2cpu "$tree")
  base="-"
  [[ -n "${BREVOX_DUP_BASELINE:-}" ]] && base=$(median_ms engine_baseline "$tree")
  row="$shape $ours $(cold engine "$tree") $ours2 $base"
  for tool in "${tools[@]}"; do
    t=$(median_ms run_tool "$tool" "$tree")
    row+=" $tool $t $(cold run_tool "$tool" "$tree")"
  done
  md5="-"
  [[ "$shape" == pair ]] && md5=$(median_ms md5sum "$tree/a.img")
  rows+=("$row md5sum $md5")
  unset RUNS_OVERRIDE
done

echo
echo "duplicate shapes: median of $SHAPE_RUNS warm runs, $(nproc) processors (engine also on 2: taskset -c 0,1); ms"
for row in "${rows[@]}"; do
  read -r shape ours ourscold ours2 base rest <<<"$row"
  line=$(printf '%-6s engine %6s (cold %s, 2 cpus %s, baseline %s)' "$shape" "$ours" "$ourscold" "$ours2" "$base")
  set -- $rest
  while (($# >= 3)) && [[ "$1" != md5sum ]]; do
    line+=$(printf '  %s %s (cold %s) engine/%s %s' "$1" "$2" "$3" "$1" "$(ratio "$ours" "$2")")
    shift 3
  done
  [[ "$1" == md5sum && "$2" != "-" ]] && line+=$(printf '  md5sum of one file %s engine/md5sum %s' "$2" "$(ratio "$ours" "$2")")
  [[ "$base" != "-" ]] && line+=$(printf '  engine/baseline %s, 2 cpus/baseline %s' "$(ratio "$ours" "$base")" "$(ratio "$ours2" "$base")")
  echo "$line"
done
