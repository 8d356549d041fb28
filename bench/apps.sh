#!/usr/bin/env bash
# Times the application scan for N = 10, 50 and 100 applications:
#   brevox-probe scan 3   (the engine: every application read first, then the
#                          leftover folders listed once for all of them)
# against the obvious way, one find per application over the same folders.
#
#   bench/apps.sh [BUILD_DIR]     (default: build)
#
# Fixture (under $BREVOX_BENCH_DIR or /tmp): <sysroot>/Applications/Foo<i>.app
# (Info.plist with CFBundleIdentifier com.bench.foo<i>, CFBundleName Foo<i>,
# version and executable, and a few KB of content); a per-user temporary
# tree <sysroot>/private/var/folders of 20,000 entries holding a cache and a
# temporary folder com.bench.foo<i> for each of the 100 applications among
# unrelated entries; in the home, each application's preference file,
# cache folder and Application Support folder. BREVOX_TOOL_DIR points at an
# empty folder, so the metadata tool is missing. Before timing, each
# application's size from the engine must equal its bundle's files plus the
# files of what find names after it. Times are the median of
# $BREVOX_BENCH_RUNS (default 5) warm runs, of $BREVOX_BENCH_REF_RUNS
# (default 1) for the find reference, which takes seconds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_paths "${1:-}"
# The one-find-per-application reference takes seconds: fewer runs of it.
REF_RUNS="${BREVOX_BENCH_REF_RUNS:-1}"

bench_workdir apps
HOME_DIR="$WORK/home"
SYSROOT="$WORK/sysroot"
SPARE="$WORK/spare-apps"   # applications not installed for the current N
mkdir -p "$WORK/bundle" "$WORK/tools" "$SYSROOT/Applications"

echo "building fixture in $WORK ..." >&2
python3 - "$HOME_DIR" "$SYSROOT" "$SPARE" <<'PY'
import os, random, sys
home, sysroot, spare = sys.argv[1:4]
rng = random.Random(20240612)
PLIST = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>CFBundleIdentifier</key><string>com.bench.foo%d</string>
  <key>CFBundleName</key><string>Foo%d</string>
  <key>CFBundleShortVersionString</key><string>1.%d</string>
  <key>CFBundleExecutable</key><string>Foo%d</string>
</dict>
</plist>
"""
def write(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as fh:
        fh.write(b"a" * size)
for i in range(1, 101):
    app = os.path.join(spare, "Foo%d.app" % i, "Contents")
    os.makedirs(app, exist_ok=True)
    with open(os.path.join(app, "Info.plist"), "w") as fh:
        fh.write(PLIST % (i, i, i, i))
    write(os.path.join(app, "MacOS", "Foo%d" % i), 3000 + i * 37)
    write(os.path.join(app, "Resources", "main.nib"), 1500 + i)
    write(os.path.join(app, "Resources", "strings.txt"), 700)
    write(os.path.join(home, "Library/Preferences/com.bench.foo%d.plist" % i), 300 + i)
    write(os.path.join(home, "Library/Caches/com.bench.foo%d/Cache.db" % i), 9000 + i)
    write(os.path.join(home, "Library/Application Support/Foo%d/state.json" % i), 2000)
# The temporary tree: <2 letters>/<random>/{C,T,0}/..., 20,000 entries.
folders = os.path.join(sysroot, "private/var/folders")
count = 0
def entry(path, is_dir, size=0):
    global count
    count += 1
    if is_dir:
        os.makedirs(path, exist_ok=True)
    else:
        write(path, size)
users = []
for u in range(40):
    user = os.path.join(folders, "%02x" % u, "".join(rng.choice("abcdefghijklmnopqrstuvwxyz0123456789") for _ in range(28)))
    users.append(user)
    for part in ("C", "T", "0"):
        entry(os.path.join(user, part), True)
for i in range(1, 101):   # the leftovers: 2 folders of 4 files for each application
    user = users[i % len(users)]
    for part in ("C", "T"):
        base = os.path.join(user, part, "com.bench.foo%d" % i)
        entry(base, True)
        for f in range(4):
            entry(os.path.join(base, "item%d.tmp" % f), False, 500 + f * 900)
n = 0
while count < 20000:      # unrelated entries
    user = users[n % len(users)]
    tool = os.path.join(user, "CT0"[n % 3], "com.other.tool%d" % (n // 120))
    base = os.path.join(tool, "sub%d" % (n % 7))
    for folder in (tool, base):
        if not os.path.isdir(folder):
            entry(folder, True)
    entry(os.path.join(base, "cache_%05d.db" % n), False, n % 3000)
    n += 1
PY

probe() {
  env HOME="$HOME_DIR" BREVOX_SYSROOT="$SYSROOT" BREVOX_BUNDLE_DIR="$WORK/bundle" BREVOX_TOOL_DIR="$WORK/tools" \
    "$PROBE" scan 3 --no-progress 2>/dev/null
}
file_bytes() { find "$@" -type f -printf '%b\n' | awk '{ s += $1 * 512 } END { printf "%d", s }'; }

# One application the obvious way: find what is named after it in each
# folder of the table (the home's folders at their top only, the temporary
# tree at any depth). Its size as the scanner counts it: the allocated size of
# the files in the bundle and in each folder found, the length of each file found.
find_app() {
  local i="$1" lib="$HOME_DIR/Library"
  local names=(\( -iname "com.bench.foo$i" -o -iname "com.bench.foo$i.*" -o -iname "foo$i" -o -iname "foo$i.*" \))
  {
    find "$SYSROOT/Applications/Foo$i.app" -type f -printf '%b 512\n'
    {
      find "$lib/Preferences" "$lib/Application Support" "$lib/Saved Application State" "$lib/Caches" "$lib" \
        -mindepth 1 -maxdepth 1 "${names[@]}" -print0 2>/dev/null || true
      find "$SYSROOT/private/var/folders" "${names[@]}" -prune -print0
    } | sort -zu | find -H -files0-from - -printf '%y %d %b %s\n' | awk '$2 == 0 && $1 == "f" { print $4, 1 } $1 == "f" && $2 > 0 { print $3, 512 }'
  } | awk -v app="Foo$i.app" '{ s += $1 * $2 } END { printf "%s\t%d\n", app, s }'
}
find_all() { local i; for ((i = 1; i <= N; i++)); do find_app "$i"; done; }


rows=()
for N in 10 50 100; do
  for ((i = 1; i <= N; i++)); do
    [[ -d "$SPARE/Foo$i.app" ]] && mv "$SPARE/Foo$i.app" "$SYSROOT/Applications/"
  done
  # Both sides must have found the same: one item per application, of the same size.
  probe | awk -F'\t' '$1 == "ITEM" && $3 != 1000 { print $11 ".app\t" $6 }' | sort >"$WORK/ours"
  find_all | sort >"$WORK/theirs"
  [[ $(wc -l <"$WORK/ours") -eq $N ]] || { echo "engine found $(wc -l <"$WORK/ours") applications, not $N" >&2; exit 1; }
  if ! cmp -s "$WORK/ours" "$WORK/theirs"; then
    echo "application sizes differ between the engine and find (N=$N):" >&2
    diff "$WORK/ours" "$WORK/theirs" | head -10 >&2
    exit 1
  fi
  echo "N=$N: engine and find agree on every application's size" >&2
  rows+=("$N $(median_ms probe) $(RUNS_OVERRIDE=$REF_RUNS median_ms find_all)")
done

echo
echo "application scan: $(find "$SYSROOT/private/var/folders" -mindepth 1 | wc -l) entries in the temporary tree; median of $RUNS warm runs (find: $REF_RUNS), $(nproc) cores"
printf '%-14s %16s %24s %8s\n' "applications" "engine (scan 3)" "find, one per application" "ratio"
for row in "${rows[@]}"; do
  read -r n ours theirs <<<"$row"
  awk -v n="$n" -v o="$ours" -v t="$theirs" 'BEGIN { printf "%-14d %13d ms %21d ms %8.3f\n", n, o, t, (t > 0 ? o / t : 0) }'
done
