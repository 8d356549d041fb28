#!/usr/bin/env bash
# Times the engine's Chrome privacy work against the sqlite3 shell and rm,
# side by side, on a fixture home:
#   scan:   brevox-probe scan 1 --no-progress   vs  sqlite3 counting urls and
#           downloads + find counting the cache files
#   erase:  brevox-probe clean 1 (browsing history item)  vs  sqlite3 deleting
#           every row of urls, secure_delete on, as the engine does
#   erase:  brevox-probe clean 1 (cache item)   vs  rm -rf of both cache folders
# Each erase runs on a fresh copy of the fixture; only the erase is timed.
#
#   bench/privacy.sh [BUILD_DIR]     (default: build)
#
# Fixture (under $BREVOX_BENCH_DIR or /tmp): the Default profile of Chrome
# with a History database of 200,000 urls rows (Chrome's url index, 2,000
# downloads) and 20,000 files in its Cache and Code Cache folders. Chrome
# must not run: the engine leaves its databases alone while it does.
# Times are the median of $BREVOX_BENCH_RUNS (default 5) warm runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"
if pgrep -x "Google Chrome" >/dev/null; then
  echo "a process named \"Google Chrome\" runs: the engine would skip its databases" >&2
  exit 2
fi
# The sqlite3 shell is needed for the fixture and the comparison only.
bench_install sqlite3

bench_workdir privacy
FIXTURE="$WORK/fixture"      # never touched after it is built
HOME_DIR="$WORK/home"        # the copy each run works on
PROFILE_REL="Library/Application Support/Google/Chrome/Default"
CACHE_REL="Library/Caches/Google/Chrome/Default"
mkdir -p "$FIXTURE/$PROFILE_REL" "$WORK/sysroot" "$WORK/bundle"

echo "building fixture in $FIXTURE ..." >&2
sqlite3 "$FIXTURE/$PROFILE_REL/History" <<'SQL'
CREATE TABLE urls(id INTEGER PRIMARY KEY AUTOINCREMENT, url LONGVARCHAR, title LONGVARCHAR,
                  visit_count INTEGER DEFAULT 0 NOT NULL, typed_count INTEGER DEFAULT 0 NOT NULL,
                  last_visit_time INTEGER NOT NULL, hidden INTEGER DEFAULT 0 NOT NULL);
CREATE INDEX urls_url_index ON urls(url);
CREATE TABLE downloads(id INTEGER PRIMARY KEY, guid VARCHAR NOT NULL, current_path LONGVARCHAR NOT NULL,
                       target_path LONGVARCHAR NOT NULL, start_time INTEGER NOT NULL, received_bytes INTEGER NOT NULL,
                       total_bytes INTEGER NOT NULL, state INTEGER NOT NULL);
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000)
INSERT INTO urls(url, title, visit_count, typed_count, last_visit_time)
  SELECT printf('https://site%d.example.com/path/%d/page?q=%x', i % 5000, i, i * 2654435761),
         printf('Page %d of site %d - Example', i, i % 5000), i % 17, i % 3, 13300000000000000 + i * 1000
  FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO downloads SELECT i, printf('%08x-guid', i), printf('/Users/u/Downloads/file%d.zip', i),
                             printf('/Users/u/Downloads/file%d.zip', i), 13300000000000000 + i, i * 100, i * 100, 1
  FROM n;
COMMIT;
SQL
python3 - "$FIXTURE/$CACHE_REL" <<'PY'
import os, sys
root = sys.argv[1]
for n in range(20000):   # Cache/Cache_Data/<2 hex>/<hash>_0 and Code Cache/js/<hash>_0, 3:1
    if n % 4:
        folder = os.path.join(root, "Cache", "Cache_Data", "%02x" % (n % 64))
    else:
        folder = os.path.join(root, "Code Cache", "js", "%02x" % (n % 16))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "%016x_0" % (n * 2654435761 % (1 << 64))), "wb") as fh:
        fh.write(b"c" * (200 + n * 37 % 6000))
PY

fresh_copy() { rm -rf "$HOME_DIR"; cp -a "$FIXTURE" "$HOME_DIR"; sync; }
probe() {
  env HOME="$HOME_DIR" BREVOX_SYSROOT="$WORK/sysroot" BREVOX_BUNDLE_DIR="$WORK/bundle" "$PROBE" "$@" 2>/dev/null
}
probe_scan() { probe scan 1 --no-progress; }
# The Chrome item of one kind (fourth type) from a scan: 3004 browsing history, 3001 caches.
chrome_item() { awk -F'\t' -v k="$1" '$1 == "ITEM" && $3 == 1011 && $4 == 2019 && $5 == k'; }
history_db() { echo "$HOME_DIR/$PROFILE_REL/History"; }
ref_scan() {
  sqlite3 "$(history_db)" 'select count(*) from urls; select count(*) from downloads;'
  find "$HOME_DIR/$CACHE_REL/Cache" "$HOME_DIR/$CACHE_REL/Code Cache" -type f | wc -l
}
ref_history() { sqlite3 "$(history_db)" 'PRAGMA secure_delete = ON; DELETE FROM urls;' >/dev/null; }
ref_cache() { rm -rf "$HOME_DIR/$CACHE_REL/Cache" "$HOME_DIR/$CACHE_REL/Code Cache"; }
urls_left() { sqlite3 "$(history_db)" 'select count(*) from urls;'; }
cache_left() { find "$HOME_DIR/$CACHE_REL" -type f | wc -l; }

# Both sides must have counted the same and erased the same.
fresh_copy
probe_scan >"$WORK/scan"
chrome_item 3004 <"$WORK/scan" >"$WORK/history.item"
chrome_item 3001 <"$WORK/scan" >"$WORK/cache.item"
read -r urls downloads files < <(ref_scan | paste -sd ' ')
ours_urls=$(awk -F'\t' '{ print $7 }' "$WORK/history.item")
ours_downloads=$(chrome_item 3006 <"$WORK/scan" | awk -F'\t' '{ print $7 }')
ours_files=$(awk -F'\t' '{ print $7 }' "$WORK/cache.item")
if [[ "$ours_urls" != "$urls" || "$ours_downloads" != "$downloads" || "$ours_files" != "$files" ]]; then
  echo "scan differs: engine urls=$ours_urls downloads=$ours_downloads cache files=$ours_files;" \
    "sqlite3/find $urls $downloads $files" >&2
  exit 1
fi
probe clean 1 <"$WORK/history.item" >"$WORK/clean"
probe clean 1 <"$WORK/cache.item" >>"$WORK/clean"
if [[ "$(urls_left)" != 0 || "$(cache_left)" != 0 || $(grep -c $'^CLEAN\t0\t' "$WORK/clean") != 2 ]]; then
  echo "engine erase incomplete: $(urls_left) urls, $(cache_left) cache files left; $(cat "$WORK/clean")" >&2
  exit 1
fi
[[ "$(sqlite3 "$(history_db)" 'select count(*) from downloads;')" == "$downloads" ]] ||
  { echo "engine erased downloads it was not asked to" >&2; exit 1; }
fresh_copy
ref_history
ref_cache
[[ "$(urls_left)" == 0 && "$(cache_left)" == 0 ]] || { echo "reference erase incomplete" >&2; exit 1; }
echo "both agree: $urls urls, $downloads downloads, $files cache files; both erase them all" >&2

median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
# erase_ms CMD...: median wall time in ms over $RUNS runs, each on a fresh
# copy read once beforehand (warm cache); only CMD is timed.
erase_ms() {
  for ((i = 0; i < RUNS; i++)); do
    fresh_copy
    ref_scan >/dev/null
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000))
  done | median
}
engine_history() { probe clean 1 <"$WORK/history.item"; }
engine_cache() { probe clean 1 <"$WORK/cache.item"; }

fresh_copy
scan_ours=$(median_ms probe_scan)
scan_ref=$(median_ms ref_scan)
hist_ours=$(erase_ms engine_history)
hist_ref=$(erase_ms ref_history)
cache_ours=$(erase_ms engine_cache)
cache_ref=$(erase_ms ref_cache)

echo
echo "Chrome privacy: $urls urls ($(du -h "$FIXTURE/$PROFILE_REL/History" | cut -f1) History), $files cache files; median of $RUNS warm runs, $(nproc) cores"
row() {
  awk -v l="$1" -v o="$2" -v tool="$3" -v t="$4" \
    'BEGIN { printf "%-34s %7d ms   %-32s %7d ms   ratio %.2f\n", l, o, tool, t, (t > 0 ? o / t : 0) }'
}
row "scan (scan 1 --no-progress)" "$scan_ours" "sqlite3 count(*) x2 + find" "$scan_ref"
row "erase browsing history (clean 1)" "$hist_ours" "sqlite3 DELETE FROM urls" "$hist_ref"
row "erase caches (clean 1)" "$cache_ours" "rm -rf" "$cache_ref"
