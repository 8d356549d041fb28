# Shared by the bench scripts (sourced).

# median_ms CMD...: the median wall time in ms over $RUNS runs (or
# $RUNS_OVERRIDE when set), after one warm-up run; output is discarded.
median_ms() {
  local runs="${RUNS_OVERRIDE:-$RUNS}"
  "$@" >/dev/null 2>&1 || true
  local times=() r t0 t1
  for ((r = 0; r < runs; r++)); do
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
