#!/usr/bin/env bash
# Times the large-file scan against find over the same tree, side by side:
#   brevox-probe scan 6 --no-progress    (the engine, loaded as the programs load it)
#   find ROOT -type f -size +52428799c
#
#   bench/large_files.sh [BUILD_DIR]     (default: build)
#
# Fixture system root (under $BREVOX_BENCH_DIR or /tmp) of about 1,000,000
# entries: 100 x 100 folders of 99 small files each, with 60 files of 50 MiB
# and more among them, 10 of which hold 50 MiB of the disk (the others are
# holes). Before timing, the engine must report exactly the files find
# lists by their blocks, with one thread and with several. The engine runs
# with BREVOX_WALK_THREADS set to 1, 2, 4 and the usable CPUs (its own
# choice would read sysfs under the fixture root, where there is none).
# Times are the median of $BREVOX_BENCH_RUNS (default 5) warm runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"

bench_workdir large
ROOT_DIR="$WORK/sysroot"
mkdir -p "$ROOT_DIR" "$WORK/bundle"

bench_python_fixture "$ROOT_DIR" <<'PY'
import os, sys
root = sys.argv[1]
for a in range(100):
    for b in range(100):
        folder = os.path.join(root, "a%03d" % a, "b%03d" % b)
        os.makedirs(folder)
        for f in range(99):
            os.close(os.open(os.path.join(folder, "f%02d" % f), os.O_CREAT | os.O_WRONLY, 0o644))
for i in range(60):
    path = os.path.join(root, "a%03d" % (i * 37 % 100), "b%03d" % (i * 53 % 100), "big%02d.mov" % i)
    with open(path, "wb") as fh:
        fh.truncate(52428800 + i * 1000003)
        if i % 6 == 0:
            os.posix_fallocate(fh.fileno(), 0, 52428800)
PY
entries=$(find "$ROOT_DIR" -mindepth 1 | wc -l)
cpus=$(nproc)

probe() { env HOME="$ROOT_DIR/a000" BREVOX_SYSROOT="$ROOT_DIR" BREVOX_BUNDLE_DIR="$WORK/bundle" "$PROBE" scan 6 --no-progress 2>/dev/null; }
probe_threads() { BREVOX_WALK_THREADS="$1" probe; }
find_run() { find "$ROOT_DIR" -type f -size +52428799c; }

# Both sides must list the same files.
probe | awk -F'\t' '$1 == "ITEM" && $3 != 1000 { print $12 }' | sort >"$WORK/ours"
large_files_on_disk "$ROOT_DIR" >"$WORK/theirs"
if ! cmp -s "$WORK/ours" "$WORK/theirs"; then
  echo "engine and find differ: engine $(wc -l <"$WORK/ours") files, find $(wc -l <"$WORK/theirs")" >&2
  exit 1
fi
echo "both agree: $(wc -l <"$WORK/ours") files holding 50 MiB or more" >&2
for threads in 2 "$cpus"; do
  probe_threads "$threads" | awk -F'\t' '$1 == "ITEM" && $3 != 1000 { print $12 }' | sort | cmp -s - "$WORK/ours" ||
    { echo "engine with $threads threads differs from find" >&2; exit 1; }
done

find_ms=$(median_ms find_run)
echo
echo "large-file scan: $entries entries; median of $RUNS warm runs, $cpus usable CPUs"
report() { awk -v n="$1" -v t="$2" -v f="$find_ms" 'BEGIN { printf "%-40s %7d ms   find %6d ms   ratio %.2f\n", n, t, f, (f > 0 ? t / f : 0) }'; }
for threads in 1 2 4 "$cpus"; do
  report "engine, BREVOX_WALK_THREADS=$threads" "$(median_ms probe_threads "$threads")"
done
