#!/usr/bin/env bash
# Times the junk scan against du over the same folders, side by side:
#   brevox-probe scan 0 --no-progress   (the engine, loaded as the programs load it)
#   brevox-probe scan 0                 (with one progress item per folder walked:
#                                        its ITEM lines are the callbacks)
#   du -s over the folders the junk scanner reads
#
#   bench/junk.sh [BUILD_DIR]     (default: build)
#
# Fixture home (under $BREVOX_BENCH_DIR or /tmp), about 110,000 entries:
# ~/Library/Caches/<app>/... (120 applications, or $BREVOX_BENCH_CACHE_APPS:
# 2,800 make about 1,000,000 entries), ~/Library/Logs/<app>/...,
# ~/Downloads/..., ~/.Trash/..., and ~/Documents with *.dmg disk images
# among other files. Before timing, the engine's items must add up to the
# allocated size of the files and folders under those folders (and of the disk images),
# and name every entry at their top, and be the same with one counting
# thread and with one per CPU. The engine runs with its own choice of
# threads (one per CPU: the fixture root has no sysfs to call its disk
# rotational) and with BREVOX_WALK_THREADS set to 1 and to the CPUs. Times are the median of $BREVOX_BENCH_RUNS
# (default 5) warm runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"

bench_workdir junk
HOME_DIR="$WORK/home"
mkdir -p "$WORK/sysroot" "$WORK/bundle"

bench_python_fixture "$HOME_DIR" "${BREVOX_BENCH_CACHE_APPS:-120}" <<'PY'
import os, sys
home = sys.argv[1]
apps = int(sys.argv[2])
def tree(base, folders, files, size):
    for d in range(folders):
        folder = os.path.join(base, "s%02d" % (d % 10), "t%03d" % d)
        os.makedirs(folder, exist_ok=True)
        for f in range(files):
            with open(os.path.join(folder, "f%02d.bin" % f), "wb") as fh:
                fh.write(b"x" * ((d * 131 + f * 977) % size))
for app in range(apps):  # 120 (by default) x 40 x 9 files
    tree(os.path.join(home, "Library/Caches/com.bench.app%03d" % app), 40, 8, 9000)
for app in range(40):    # 40 x 50 x 10
    tree(os.path.join(home, "Library/Logs/App%02d" % app), 50, 9, 3000)
for top in range(20):    # 20 x 100 x 10
    tree(os.path.join(home, "Downloads/Folder%02d" % top), 100, 9, 20000)
for top in range(15):    # 15 x 100 x 10
    tree(os.path.join(home, ".Trash/Deleted%02d" % top), 100, 9, 6000)
docs = os.path.join(home, "Documents")
tree(os.path.join(docs, "Work"), 100, 9, 4000)
os.makedirs(os.path.join(docs, "Installers"), exist_ok=True)
for i in range(200):
    with open(os.path.join(docs, "Installers", "Setup%03d.dmg" % i), "wb") as fh:
        fh.write(b"d" * (4096 + i * 4096))
    with open(os.path.join(docs, "Work", "s%02d" % (i % 10), "Image%03d.dmg" % i), "wb") as fh:
        fh.write(b"d" * (i * 100 + 1))
PY
FOLDERS=("$HOME_DIR/Library/Caches" "$HOME_DIR/Library/Logs" "$HOME_DIR/Downloads" "$HOME_DIR/.Trash" "$HOME_DIR/Documents")
entries=$(find "$HOME_DIR" -mindepth 1 | wc -l)

probe() { env HOME="$HOME_DIR" BREVOX_SYSROOT="$WORK/sysroot" BREVOX_BUNDLE_DIR="$WORK/bundle" "$PROBE" scan 0 "$@" 2>/dev/null; }
probe_quiet() { probe --no-progress; }
probe_progress() { probe; }
probe_threads() { BREVOX_WALK_THREADS="$1" probe --no-progress; }
du_run() { du -s "${FOLDERS[@]}"; }

# Both sides must have seen the same files: the junk items add up to the
# allocated size of every file and folder under the junk folders plus the disk images
# elsewhere, and there is one item per top entry of those folders (a Caches
# or Logs entry is one application's) plus one per disk image outside them.
probe_quiet | awk -F'\t' '$1 == "ITEM" && $3 != 1000' >"$WORK/items"
ours_bytes=$(awk -F'\t' '{ s += $6 } END { printf "%.0f", s }' "$WORK/items")
ours_items=$(wc -l <"$WORK/items")
# Below the junk folders every file and folder counts, a folder's own
# blocks too, as du counts them (deleting a folder frees them); links nothing.
junk_files_bytes=$(find "${FOLDERS[@]:0:4}" -mindepth 1 ! -type l -printf '%b\n' | awk '{ s += $1 * 512 } END { printf "%.0f", s }')
dmg_bytes=$(find "$HOME_DIR/Documents" -type f -name '*.dmg' -printf '%b\n' | awk '{ s += $1 * 512 } END { printf "%.0f", s }')
want_bytes=$((junk_files_bytes + dmg_bytes))
want_items=$(( $(find "${FOLDERS[@]:0:4}" -mindepth 1 -maxdepth 1 | wc -l) + $(find "$HOME_DIR/Documents" -name '*.dmg' | wc -l) ))
if [[ "$ours_bytes" != "$want_bytes" || "$ours_items" != "$want_items" ]]; then
  echo "engine and find differ: engine $ours_items items, $ours_bytes bytes; find $want_items items, $want_bytes bytes" >&2
  exit 1
fi
# Counted with one thread or with one per CPU, the items are the same, in the same order.
cpus=$(nproc)
cmp -s <(probe_threads 1 | grep '^ITEM') <(probe_threads "$cpus" | grep '^ITEM') ||
  { echo "the engine's items differ between 1 and $cpus threads" >&2; exit 1; }
callbacks=$(probe_progress | grep -c '^ITEM')
echo "both agree: $ours_items junk items, $ours_bytes bytes allocated; $callbacks callbacks with progress" >&2


serial=$(median_ms probe_threads 1)
parallel=$(median_ms probe_threads "$cpus")
quiet=$(median_ms probe_quiet)
progress=$(median_ms probe_progress)
du_ms=$(median_ms du_run)

echo
echo "junk scan: $entries entries in the home, $ours_items items; median of $RUNS warm runs, $(nproc) cores"
awk -v q="$quiet" -v p="$progress" -v d="$du_ms" -v c="$callbacks" 'BEGIN {
  printf "%-36s %8d ms   du -s %6d ms   ratio %.2f\n", "engine, scan 0 --no-progress", q, d, (d > 0 ? q / d : 0)
  printf "%-36s %8d ms   du -s %6d ms   ratio %.2f\n", "engine, scan 0 (with progress)", p, d, (d > 0 ? p / d : 0)
  printf "%-36s %8d callbacks   %.0f callbacks/s\n", "callbacks (ITEM lines)", c, (p > 0 ? c * 1000 / p : 0)
}'
awk -v s="$serial" -v p="$parallel" -v d="$du_ms" -v n="$cpus" 'BEGIN {
  printf "%-36s %8d ms   du -s %6d ms   ratio %.2f\n", "engine, BREVOX_WALK_THREADS=1", s, d, (d > 0 ? s / d : 0)
  printf "%-36s %8d ms   du -s %6d ms   ratio %.2f\n", "engine, BREVOX_WALK_THREADS=" n, p, d, (d > 0 ? p / d : 0)
}'
