#!/usr/bin/env bash
# Set-up, build and run for a fresh Debian 12 machine.
#
#   tools/dev.sh run    install what is missing, build, start the program (without a
#                       display: a dry run of every engine scanner, which deletes
#                       nothing: tools/probe-summary.sh)
#   tools/dev.sh test   install what is missing, build, run every test
#   tools/dev.sh install
#                       install what is missing, build, then install the program as
#                       root (with sudo when not root): the bundle in /opt/Ostrel.app,
#                       root's at every step (the task server runs only from there),
#                       its desktop entry and its icon under /usr/local/share
#   tools/dev.sh uninstall
#                       remove exactly what install put there
#   tools/dev.sh load [N]
#                       install what is missing, build the main and the
#                       sanitizer builds, then run their tests N times in a row
#                       (default 3) while a busy loop on every core keeps the
#                       machine loaded and look-alike browser and Messages
#                       processes of the user run (as on a developer's
#                       desktop): each round the main build's tests, then the
#                       sanitizer builds' with twice as many tests at once;
#                       stops at the first failing round
#
# Environment: BREVOX_JOBS (parallel jobs, default: number of cores),
# BREVOX_SKIP_SANITIZERS=1 (test: the plain build's tests instead of the
# sanitizer builds'; load: the plain build's tests only), DESTDIR
# (install, uninstall: below this folder instead of the machine's root, as
# packaging does; the desktop entry still names /opt/Ostrel.app),
# BREVOX_INSTALL_FROM (install: this build as it is, nothing built and no
# package installed).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${BREVOX_JOBS:-$(nproc)}"

PACKAGES=(
  build-essential cmake ninja-build pkg-config binutils lld
  libsqlite3-dev liblog4cpp5-dev libplist-dev uuid-dev libxxhash-dev
  googletest libgtest-dev libbenchmark-dev
  qtbase5-dev qttools5-dev-tools qttranslations5-l10n libxcb1-dev
  xvfb xauth fonts-dejavu-core fonts-noto-cjk
  e2fsprogs fdupes dbus-daemon systemd desktop-file-utils libglib2.0-bin xdg-utils git
  bindfs python3-venv vim-tiny neovim
  subversion cvs restic borgbackup fossil
  xfsprogs btrfs-progs
  sshfs openssh-sftp-server exfat-fuse exfatprogs
)

log() { printf '\n== %s\n' "$*"; }

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    log "installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build DIR [cmake options...] [-- build targets...]
build() {
  local dir="$1"; shift
  local options=() targets=()
  while (($#)); do
    if [[ "$1" == "--" ]]; then shift; targets=("$@"); break; fi
    options+=("$1"); shift
  done
  log "building in ${dir#$ROOT/} ${options[*]} ${targets[*]}"
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVOX_BUILD_UI=ON "${options[@]}" >/dev/null
  if ((${#targets[@]})); then
    cmake --build "$dir" -j "$JOBS" --target "${targets[@]}"
  else
    cmake --build "$dir" -j "$JOBS"
  fi
}

# ctest_in DIR [ctest options...]: CTest running CTEST_JOBS tests at once
# (default JOBS)
ctest_in() {
  local dir="$1"; shift
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest -j "${CTEST_JOBS:-$JOBS}" --output-on-failure --timeout 300 "$@")
}

cmd_run() {
  install_packages
  build "$ROOT/build"
  local bundle="$ROOT/build/Ostrel.app/Contents/MacOS"
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    log "starting Ostrel from the build folder"
    echo "Administrator rights (the system's junk folders) need the installed copy: the task server runs"
    echo "only from a folder root alone may change. tools/dev.sh install puts it in $INSTALLED_BUNDLE and"
    echo "the desktop's menu."
    exec "$bundle/Ostrel"
  fi
  log "no display (neither DISPLAY nor WAYLAND_DISPLAY is set): Ostrel cannot show its window here"
  log "a dry run of the engine instead"
  exec "$ROOT/tools/probe-summary.sh" "$bundle/brevox-probe" "$HOME"
}

# --- install and uninstall -----------------------------------------------------
# The bundle's place (the build's install rules put it there too), what the
# build installs below the prefix (the desktop entry and the icons), and the
# record of what an install put on the machine, kept in the bundle (root's,
# like everything an install puts there).
INSTALLED_BUNDLE=/opt/Ostrel.app
INSTALL_PREFIX=/usr/local
INSTALL_RECORD=Contents/Resources/installed-files

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# The build's install rules run as the caller into a folder of their own;
# root then places what they staged.
cmd_install() {
  local from="${BREVOX_INSTALL_FROM:-}"
  if [[ -z "$from" ]]; then
    install_packages
    build "$ROOT/build"
    from="$ROOT/build"
  fi
  # Global: the trap runs after this function's locals are gone.
  STAGE="$(mktemp -d)"
  trap 'rm -rf "$STAGE"' EXIT
  log "installing ${from#$ROOT/} into ${DESTDIR:-/}"
  DESTDIR="$STAGE" cmake --install "$from" --prefix "$INSTALL_PREFIX" >/dev/null
  [[ -d "$STAGE$INSTALLED_BUNDLE" ]] || { echo "install: the build installs no $INSTALLED_BUNDLE" >&2; exit 1; }
  as_root bash "$ROOT/tools/dev.sh" place-install "$STAGE" "${DESTDIR:-}"
  echo "Ostrel is in the desktop's menu; it starts as $INSTALLED_BUNDLE/Contents/MacOS/Ostrel too."
}

cmd_uninstall() {
  as_root bash "$ROOT/tools/dev.sh" remove-install "${DESTDIR:-}"
}

# root_alone_may_change PATH: whether root alone may change PATH and every
# folder above it, as the task server requires of its bundle: each is root's
# and nobody else may write to it (a sticky folder such as /tmp counts: no
# one may replace another's entry in it). Says which is not.
root_alone_may_change() {
  local path
  path="$(realpath -- "$1")"
  while :; do
    local owner mode
    read -r owner mode < <(stat -c '%u %a' -- "$path")
    if ((owner != 0)) || (((8#$mode & 8#022) && !(8#$mode & 8#1000))); then
      echo "install: $path may be changed by another user than root (owner $owner, mode $mode): the task" >&2
      echo "install: server would refuse to run from below it" >&2
      return 1
    fi
    [[ "$path" == / ]] && return 0
    path="$(dirname -- "$path")"
  done
}

# make_folders DESTDIR FOLDER: makes FOLDER (below DESTDIR) and what is missing
# above it, mode 0755, and records each one it made in RECORD.
make_folders() {
  local dest="$1" folder="$2"
  [[ -d "$dest$folder" ]] && return 0
  make_folders "$dest" "$(dirname -- "$folder")"
  mkdir -m 0755 -- "$dest$folder"
  RECORD+=("folder	$folder")
}

# As root: puts what the build staged in STAGE below DESTDIR (empty: the
# machine itself). An earlier install goes first, so that the record names
# every folder an install made; an earlier bundle copied by hand is replaced.
place_install() {
  local stage="$1" dest="$2"
  umask 022
  local existing="$dest$(dirname -- "$INSTALLED_BUNDLE")"
  while [[ ! -e "$existing" ]]; do existing="$(dirname -- "$existing")"; done
  root_alone_may_change "$existing"
  [[ -z "$dest" ]] || mkdir -p -- "$dest"
  if [[ -f "$dest$INSTALLED_BUNDLE/$INSTALL_RECORD" ]]; then
    remove_install "$dest"
  fi
  RECORD=()
  make_folders "$dest" "$(dirname -- "$INSTALLED_BUNDLE")"
  local fresh
  fresh="$dest$(dirname -- "$INSTALLED_BUNDLE")/.$(basename -- "$INSTALLED_BUNDLE").installing"
  rm -rf -- "$fresh"
  cp -R -- "$stage$INSTALLED_BUNDLE" "$fresh"
  chown -R 0:0 -- "$fresh"
  chmod -R u=rwX,go=rX -- "$fresh"
  local file
  while IFS= read -r -d '' file; do
    local placed="${file#"$stage"}"
    make_folders "$dest" "$(dirname -- "$placed")"
    install -o 0 -g 0 -m 0644 -- "$file" "$dest$placed"
    RECORD+=("file	$placed")
  done < <(find "$stage" -path "$stage$INSTALLED_BUNDLE" -prune -o -type f -print0 | sort -z)
  printf '%s\n' "${RECORD[@]}" >"$fresh/$INSTALL_RECORD"
  chmod 0644 -- "$fresh/$INSTALL_RECORD"
  rm -rf -- "$dest$INSTALLED_BUNDLE"
  mv -- "$fresh" "$dest$INSTALLED_BUNDLE"
  log "installed $dest$INSTALLED_BUNDLE, root's at every step"
}

# As root: removes what an install put below DESTDIR (empty: the machine
# itself): the files it names, the bundle, then each folder it made that is
# empty now. A bundle no install put there is left as it is.
remove_install() {
  local dest="$1"
  local bundle="$dest$INSTALLED_BUNDLE"
  if [[ ! -e "$bundle" ]]; then
    log "nothing to uninstall: there is no $bundle"
    return 0
  fi
  if [[ ! -f "$bundle/$INSTALL_RECORD" ]]; then
    echo "uninstall: $bundle was not put there by tools/dev.sh install; left as it is" >&2
    return 1
  fi
  local line folders=()
  while IFS= read -r line; do
    case "$line" in
      "file	"*) rm -f -- "$dest${line#file	}" ;;
      "folder	"*) folders+=("$dest${line#folder	}") ;;
    esac
  done <"$bundle/$INSTALL_RECORD"
  rm -rf -- "$bundle"
  local i
  for ((i = ${#folders[@]} - 1; i >= 0; --i)); do
    rmdir -- "${folders[i]}" 2>/dev/null || true
  done
  log "uninstalled $bundle, its desktop entry and its icon"
}

# The AddressSanitizer and UndefinedBehaviorSanitizer build, where every
# test runs once: a separate optimised build would compile the program and
# every test a second time for no test that the sanitized one does not run.
# The build is unoptimised (it compiles much faster, and the tests are
# short); the benchmarks, which no test runs, are left to the
# ThreadSanitizer build. Each test program runs whole, as one CTest test (a
# long one in shards, side by side): the leak check and its symbols at a
# program's exit cost seconds, once per program instead of once per test.
# All of a target's sources in one batch: two file-local names that clash
# anywhere in a target fail here, not only once a new source happens to
# put them into one batch of the everyday build.
build_asan() {
  build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DBREVOX_ASAN=ON -DBREVOX_TESTS_PER_PROGRAM=ON \
    -DBREVOX_UNITY_BATCH_SIZE=0 -DBREVOX_BUILD_BENCH=OFF
}

# test_asan [ctest options...]
# The allocator keeps 16 MiB of freed memory from reuse (not 256) and
# records ten frames of each allocation's stack (not thirty): every test
# process, and every program and server it starts, then touches far fewer
# fresh pages, which cut the tests' processor time by about a sixth. A use
# after free is still caught while less than 16 MiB was freed since, which
# covers a test's objects; a report's allocation stack names ten callers.
ASAN_TEST_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:malloc_context_size=10
test_asan() {
  log "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  ASAN_OPTIONS="$ASAN_TEST_OPTIONS" UBSAN_OPTIONS=print_stacktrace=1 ctest_in "$ROOT/build-asan" "$@"
}

# The interface is configured too (the module tests are Qt), but only the
# concurrency tests and what they link are built, and the benchmarks (never
# run here: built so that a change that breaks one shows; what they link the
# concurrency tests link too); tools/tsan.supp says what is left unchecked
# in Qt. One compiler run per target, as in the AddressSanitizer build: the
# headers are parsed once per target, which takes a tenth less processor
# time than batches of eight.
# build_tsan [targets...]: the concurrency tests and the benchmarks, or the
# targets named
build_tsan() {
  local targets=("$@")
  ((${#targets[@]})) || targets=(brevox_concurrency_tests brevox_benchmarks)
  build "$ROOT/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DBREVOX_TSAN=ON -DBREVOX_GALLERY_TESTS=OFF \
    -DBREVOX_TESTS_PER_PROGRAM=ON -DBREVOX_BUILD_BENCH=ON -DBREVOX_UNITY_BATCH_SIZE=0 \
    -- "${targets[@]}"
}

# test_tsan [ctest options...]
test_tsan() {
  log "concurrency tests under ThreadSanitizer"
  TSAN_OPTIONS="halt_on_error=1 suppressions=$ROOT/tools/tsan.supp" ctest_in "$ROOT/build-tsan" -L concurrency "$@"
}

cmd_test() {
  install_packages
  if [[ "${BREVOX_SKIP_SANITIZERS:-0}" == 1 ]]; then
    build "$ROOT/build"
    log "tests"
    ctest_in "$ROOT/build"
    return
  fi
  build_asan
  # The ThreadSanitizer build and then its tests run beside the
  # AddressSanitizer tests, at a lower priority: they take the processor
  # time those tests leave (while they wait for the programs and servers
  # they start, and while the last long programs end alone), and the whole
  # machine once those are done. Their output follows the AddressSanitizer
  # tests'. Both steps' tests run even when the other's fail. The
  # ThreadSanitizer tests end alone, after everything else, and spend a
  # third of their time waiting (for the programs they start, a browser's
  # quit, a deadline), which left the cores idle: they run twice as many at
  # once as JOBS (as `load` runs them), and start as soon as their programs
  # are built, while the benchmarks, which no test runs, compile beside
  # them at a lower priority still.
  mkdir -p "$ROOT/build-tsan"
  local tsan_log="$ROOT/build-tsan/test-command-build.log"
  local bench_log="$ROOT/build-tsan/test-command-bench.log"
  local tsan_tests_log="$ROOT/build-tsan/test-command-tests.log"
  (
    renice -n "$(($(nice) + 10))" -p "$BASHPID" >/dev/null
    build_tsan brevox_concurrency_tests >"$tsan_log" 2>&1 || exit 2
    (
      renice -n "$(($(nice) + 5))" -p "$BASHPID" >/dev/null
      log "benchmarks under ThreadSanitizer (built, not run)"
      cmake --build "$ROOT/build-tsan" -j "$JOBS" --target brevox_benchmarks
    ) >"$bench_log" 2>&1 &
    local bench=$! status=0
    CTEST_JOBS=$((2 * JOBS)) test_tsan >"$tsan_tests_log" 2>&1 || status=3
    wait "$bench" || status=3
    cat "$bench_log" >>"$tsan_log"
    exit "$status"
  ) &
  local tsan=$! failed=0 tsan_status=0
  test_asan || failed=1
  wait "$tsan" || tsan_status=$?
  cat "$tsan_log"
  ((tsan_status == 2)) && exit 1
  cat "$tsan_tests_log"
  ((tsan_status == 0)) || failed=1
  return "$failed"
}

# The tests must not depend on how fast the machine is: every wait is for the
# event itself. This runs them on a machine whose every core is taken by
# other work, the way a shared CI runner is: the main build's tests with
# JOBS tests at once, then those of the sanitizer builds (slower, as the
# test command runs them) with twice as many tests at once as JOBS.
cmd_load() {
  local rounds="${1:-3}"
  [[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "load: N must be a positive number" >&2; exit 2; }
  install_packages
  build "$ROOT/build"
  local sanitizers=1
  [[ "${BREVOX_SKIP_SANITIZERS:-0}" == 1 ]] && sanitizers=0
  if ((sanitizers)); then
    build_asan
    build_tsan
  fi
  local cores
  cores="$(nproc)"
  # The loops are killed however this ends (failure, ^C): the list is global,
  # since the trap runs after this function's locals are gone.
  BUSY_LOOPS=()
  LOOKALIKES="$(mktemp -d)"
  trap 'kill "${BUSY_LOOPS[@]}" 2>/dev/null || true; rm -rf "$LOOKALIKES"' EXIT
  for ((i = 0; i < cores; ++i)); do
    (while :; do :; done) &
    BUSY_LOOPS+=("$!")
  done
  log "$cores busy loops running"
  # A browser and Messages running beside the tests, under the executable
  # names and paths the engine and the program look for (the browsers'
  # packages under a system root of their own): no test may see them.
  local app exe
  for app in "Google Chrome" Safari Messages; do
    exe="$LOOKALIKES/$app.app/Contents/MacOS/$app"
    mkdir -p "$(dirname "$exe")"
    cp "$(command -v sleep)" "$exe"
    "$exe" infinity &
    BUSY_LOOPS+=("$!")
  done
  for exe in opt/google/chrome/chrome usr/lib/chromium/chromium; do
    mkdir -p "$LOOKALIKES/$(dirname "$exe")"
    cp "$(command -v sleep)" "$LOOKALIKES/$exe"
    "$LOOKALIKES/$exe" infinity &
    BUSY_LOOPS+=("$!")
  done
  log "look-alike Google Chrome, Chromium, Safari and Messages processes running"
  for ((r = 1; r <= rounds; ++r)); do
    log "round $r of $rounds under load"
    ctest_in "$ROOT/build"
    if ((sanitizers)); then
      CTEST_JOBS=$((2 * JOBS)) test_asan
      CTEST_JOBS=$((2 * JOBS)) test_tsan
    fi
  done
  log "all $rounds rounds passed under load"
}

case "${1:-}" in
  run) cmd_run ;;
  test) cmd_test ;;
  load) shift; cmd_load "$@" ;;
  install) cmd_install ;;
  uninstall) cmd_uninstall ;;
  # install's and uninstall's steps as root
  place-install) place_install "$2" "$3" ;;
  remove-install) remove_install "$2" ;;
  *) echo "usage: $0 run|test|load [N]|install|uninstall" >&2; exit 2 ;;
esac
