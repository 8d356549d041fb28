# Shared by the bench scripts (sourced).

# median_ms CMD...: the median wall time in ms over $RUNS runs (or
# $RUNS_OVERRIDE when set), after one warm-up run; output is discarded.
median_ms() { median_ms_after true "$@"; }

# median_ms_after SETUP CMD...: the same, with SETUP run before each run of
# CMD, untimed (a fresh copy of what CMD deletes).
median_ms_after() {
  local setup="$1"
  shift
  local runs="${RUNS_OVERRIDE:-$RUNS}"
  "$setup" >/dev/null 2>&1 || true
  "$@" >/dev/null 2>&1 || true
  local times=() r t0 t1
  for ((r = 0; r < runs; r++)); do
    "$setup" >/dev/null 2>&1 || true
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

# bench_paths [BUILD_DIR]: sets ROOT, BUILD, PROBE and RUNS, and stops when
# the probe has not been built.
bench_paths() {
  ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  BUILD="${1:-$ROOT/build}"
  PROBE="$BUILD/Ostrel.app/Contents/MacOS/brevox-probe"
  RUNS="${BREVOX_BENCH_RUNS:-5}"
  [[ -x "$PROBE" ]] || { echo "build first: $PROBE missing" >&2; exit 2; }
}

# bench_workdir NAME: a fresh fixture folder in WORK, removed on exit unless
# BREVOX_BENCH_KEEP=1.
bench_workdir() {
  WORK="$(mktemp -d "${BREVOX_BENCH_DIR:-/tmp}/brevox-$1-XXXXXX")"
  [[ "${BREVOX_BENCH_KEEP:-0}" == 1 ]] || trap 'rm -rf "$WORK"' EXIT
}

# bench_install TOOL...: installs the missing public tools (Debian packages
# of the same names) needed for a comparison only, never by the build.
bench_install() {
  local missing=() tool sudo_cmd=()
  for tool in "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  ((${#missing[@]})) || return 0
  echo "installing ${missing[*]} for the comparison ..." >&2
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y "${missing[@]}" >&2
}

# bench_python_fixture DIR [ARG...]: builds a fixture in DIR with the Python
# program on standard input, which gets DIR and the ARGs as its arguments.
bench_python_fixture() {
  echo "building fixture in $1 ..." >&2
  python3 - "$@"
}

# large_files_on_disk ROOT: the regular files under ROOT that hold 50 MiB or
# more of the disk (allocated blocks, as the large-file scan lists them),
# one path a line, sorted.
large_files_on_disk() {
  find "$1" -type f -printf '%b\t%p\n' | awk -F'\t' '$1 * 512 >= 52428800 { print $2 }' | sort
}

# shape_tree SHAPE TREE: bench/dup_shapes.py's SHAPE in TREE, built unless
# a finished one is there (TREE.complete).
shape_tree() {
  [[ -e "$2.complete" ]] && return 0
  echo "building the $1 tree in $2 ..." >&2
  rm -rf "$2"
  python3 "$ROOT/bench/dup_shapes.py" "$1" "$2"
  touch "$2.complete"
}

# The groups of a duplicate finder's output, one line per group, its paths
# tab-separated. groups_blank_separated: fdupes-style output (jdupes,
# fdupes, rmlint's fdupes form), groups of lines separated by blank lines.
groups_blank_separated() {  # fdupes-style: groups of lines separated by blank lines; one line per group
  awk 'NF == 0 { if (g != "") print g; g = ""; next } { g = (g == "" ? $0 : g "\t" $0) } END { if (g != "") print g }'
}
# groups_probe: brevox-probe scan 5's ITEM lines.
groups_probe() {  # ITEM lines: a kept item (flag 0, field 8) starts a group; path is field 12
  awk -F'\t' '$1 == "ITEM" && $3 != 1000 { if ($8 == 0 && g != "") { print g; g = "" } g = (g == "" ? $12 : g "\t" $12) }
              END { if (g != "") print g }'
}
# One group per line as sorted "device:inode" fields; hard links of one file
# fold, and a group left with one file is none.
canon_files() {
  python3 -c '
import os, sys
out = set()
for line in sys.stdin:
    files = {"%d:%d" % (s.st_dev, s.st_ino) for s in (os.lstat(p) for p in line.rstrip("\n").split("\t") if p)}
    if len(files) > 1:
        out.add("\t".join(sorted(files)))
print("\n".join(sorted(out)))'
}
