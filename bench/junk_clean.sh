#!/usr/bin/env bash
# Times the junk scan and clean of a large cache tree against du and rm,
# side by side:
#   brevox-probe scan 0 --no-progress        vs  du -s ~/.cache
#   brevox-probe clean 0 (every cache item)  vs  rm -rf ~/.cache/*
#
#   bench/junk_clean.sh [BUILD_DIR]     (default: build)
#
# Fixture home (under $BREVOX_BENCH_DIR or /tmp): ~/.cache/toolNN/..., 50
# tools x 200 folders x 10 files, 100,000 files (or $BREVOX_BENCH_CACHE_TOOLS
# tools of 2,000 files each). Run as root, the same again with another
# user's entries in every tool's folder (nobody's, uid 65534: a file at its
# top, a folder of theirs with a file, a file deep down), as `sudo tool` or
# a shared folder leaves them; its clean keeps those with the folders that
# hold them, and its peer is find -depth -uid ME -delete.
# Before timing, what the scan lists must be what its clean frees: the
# items' sizes add up to the allocated bytes of the entries under ~/.cache
# before the clean less those left after it (as find counts them). Times
# are the median of $BREVOX_BENCH_RUNS (default 5) warm runs; each clean
# runs on a fresh copy of the fixture (the copy is not timed).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"

bench_workdir junk-clean
HOME_DIR="$WORK/home"
TEMPLATE="$WORK/template"
mkdir -p "$WORK/sysroot" "$WORK/bundle" "$HOME_DIR"
TOOLS="${BREVOX_BENCH_CACHE_TOOLS:-50}"
ME=$(id -u)

build_fixture() {  # build_fixture WITH_OTHERS
  rm -rf "$TEMPLATE"
  bench_python_fixture "$TEMPLATE" "$TOOLS" "$1" <<'PY'
import os, sys
cache = os.path.join(sys.argv[1], ".cache")
tools, others = int(sys.argv[2]), sys.argv[3] == "1"
def write(path, size, owner=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as fh:
        fh.write(b"x" * size)
    if owner is not None:
        os.chown(path, owner, owner)
for t in range(tools):
    tool = os.path.join(cache, "tool%02d" % t)
    for d in range(200):
        for f in range(10):
            write(os.path.join(tool, "s%02d" % (d % 10), "t%03d" % d, "f%02d.bin" % f), (d * 131 + f * 977) % 9000)
    if others:
        write(os.path.join(tool, "root-owned-file"), 5000, 65534)
        write(os.path.join(tool, "theirs", "state.bin"), 7000, 65534)
        os.chown(os.path.join(tool, "theirs"), 65534, 65534)
        write(os.path.join(tool, "s03", "t013", "shared.bin"), 3000, 65534)
PY
}

probe() { env -u XDG_CACHE_HOME HOME="$HOME_DIR" BREVOX_SYSROOT="$WORK/sysroot" BREVOX_BUNDLE_DIR="$WORK/bundle" "$PROBE" "$@" 2>/dev/null; }
scan() { probe scan 0 --no-progress; }
fresh_copy() { rm -rf "$HOME_DIR/.cache"; cp -a "$TEMPLATE/.cache" "$HOME_DIR/.cache"; }
allocated() { find "$HOME_DIR/.cache" -mindepth 1 ! -type l -printf '%b\n' | awk '{ s += $1 * 512 } END { printf "%.0f", s }'; }
cache_items() { awk -F'\t' '$1 == "ITEM" && $3 != 1000 && $12 ~ "/\\.cache/"' "$1"; }

# Untimed, before each timed clean: a fresh copy of the fixture, settled on
# the disk, and for the engine the scan's lines ($WORK/scan, $WORK/items).
fresh_and_scanned() { fresh_copy && scan >"$WORK/scan" && cache_items "$WORK/scan" >"$WORK/items" && sync; }
fresh() { fresh_copy && sync; }
engine() { probe clean 0 --scan "$WORK/scan" <"$WORK/items"; }
rm_all() { rm -rf "$HOME_DIR/.cache/"tool*; }
find_own() { find "$HOME_DIR/.cache/" -mindepth 1 -depth -uid "$ME" -delete; }

run_case() {  # run_case LABEL WITH_OTHERS PEER_LABEL PEER
  local label="$1" others="$2" peer_label="$3" peer="$4"
  build_fixture "$others"
  fresh_copy
  local files before listed freed after results
  files=$(find "$HOME_DIR/.cache" -type f | wc -l)
  before=$(allocated)
  scan >"$WORK/scan"
  cache_items "$WORK/scan" >"$WORK/items"
  listed=$(awk -F'\t' '{ s += $6 } END { printf "%.0f", s }' "$WORK/items")
  results=$(engine | awk -F'\t' '$1 == "CLEAN" { print $2 }' | sort | uniq -c | awk '{ printf "%s x %s  ", $1, $2 }')
  after=$(allocated)
  freed=$((before - after))
  if [[ "$listed" != "$freed" ]]; then
    echo "$label: the scan listed $listed bytes, its clean freed $freed (results: $results)" >&2
    exit 1
  fi
  if [[ "$others" == 1 && $(find "$HOME_DIR/.cache" ! -uid "$ME" | wc -l) -ne $((TOOLS * 4)) ]]; then
    echo "$label: another user's entries did not all stay" >&2
    exit 1
  fi
  echo "$label: $files files, listed = freed = $listed bytes; clean results: $results" >&2
  fresh_copy
  local scan_ms du_ms engine_ms peer_ms
  scan_ms=$(median_ms scan)
  du_ms=$(median_ms du -s "$HOME_DIR/.cache")
  engine_ms=$(median_ms_after fresh_and_scanned engine)
  peer_ms=$(median_ms_after fresh "$peer")
  awk -v l="$label" -v s="$scan_ms" -v d="$du_ms" -v c="$engine_ms" -v p="$peer_ms" -v pl="$peer_label" 'BEGIN {
    printf "%-44s %7d ms   %-22s %7d ms   ratio %.2f\n", l ", scan 0 --no-progress", s, "du -s", d, (d > 0 ? s / d : 0)
    printf "%-44s %7d ms   %-22s %7d ms   ratio %.2f\n", l ", clean 0 of every item", c, pl, p, (p > 0 ? c / p : 0)
  }'
}

echo "junk scan and clean of ~/.cache, median of $RUNS warm runs, $(nproc) cores:"
run_case "the user's own" 0 "rm -rf" rm_all
if [[ "$ME" -eq 0 ]]; then
  run_case "with another user's entries" 1 "find -uid ME -delete" find_own
fi
