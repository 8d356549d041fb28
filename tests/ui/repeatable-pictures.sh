#!/usr/bin/env bash
# The gallery shows the program, not the machine that made it: a chosen set
# of its pictures is made twice, on another temporary folder (so another
# fixture home), another HOME and a disk with other figures, and every
# picture of the first pass must be byte for byte the one of the second.
#
#   repeatable-pictures.sh [--except PICTURE]... PROGRAM FILTER [PROGRAM FILTER ...]
#
# Each PROGRAM is a gallery test program, run with --gtest_filter=FILTER on
# a private X server (with-xvfb.sh) of the gallery's size, or, for a program
# whose name holds "WholeProgram", of the size its CTest test gets. The
# pictures go to OSTREL_GALLERY_DIR of the pass. The two passes differ in:
#   - TMPDIR: the fixtures' temporary folders, of another name and length;
#   - HOME;
#   - the real disk figures of the temporary folder: the second pass first
#     takes 256 MiB of the disk that holds it (fallocate), which moves the
#     free space a page would show by a quarter of a gigabyte.
# A PICTURE named with --except (<module>/<name>.png) is made but not
# compared: one that shows the day it was made, which two passes a minute
# apart can straddle. Exit status 0 when every other picture came out the
# same (and each program passed), 1 otherwise; 2 for bad arguments.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
xvfb="$here/App/with-xvfb.sh"
# A program of a pass that has not ended after this long (seconds) hangs:
# it is ended and the pass fails, so a hang never holds up the whole run.
deadline=900
except=()
while (($# >= 2)) && [[ "$1" == --except ]]; do
  except+=("$2")
  shift 2
done
if (($# == 0 || $# % 2 != 0)); then
  echo "usage: $0 [--except PICTURE]... PROGRAM FILTER [PROGRAM FILTER ...]" >&2
  exit 2
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/repeatable-pictures-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# pass NAME TMPDIR HOME: every program of the set, side by side.
pass() {
  local name="$1" tmp="$2" home="$3"
  local out="$work/$name/pictures" logs="$work/$name/logs"
  mkdir -p "$tmp" "$home" "$out" "$logs"
  local pids=() programs=() i
  local args=("${@:4}")
  for ((i = 0; i + 1 < ${#args[@]}; i += 2)); do
    local program="${args[i]}" filter="${args[i + 1]}"
    local screen=1920x1080x24
    [[ "$(basename "$program")" == *WholeProgram* ]] && screen=2600x1700x24
    OSTREL_XVFB_SCREEN="$screen" TMPDIR="$tmp" HOME="$home" OSTREL_GALLERY_DIR="$out" \
      timeout --kill-after=30 "$deadline" "$xvfb" "$program" --gtest_filter="$filter" \
      >"$logs/$(basename "$program").log" 2>&1 &
    pids+=("$!")
    programs+=("$program")
  done
  local status=0
  for i in "${!pids[@]}"; do
    if ! wait "${pids[i]}"; then
      echo "pass $name: $(basename "${programs[i]}") failed:" >&2
      # GoogleTest's failures with what they say, then how the program ended.
      grep -A 12 -e ': Failure$' "$logs/$(basename "${programs[i]}").log" >&2 || true
      tail -n 20 "$logs/$(basename "${programs[i]}").log" >&2
      status=1
    fi
  done
  return "$status"
}

status=0
pass first "$work/t" "$work/home-a" "$@" || status=1
second_tmp="$work/second-temporary-folder"
mkdir -p "$second_tmp"
# Another disk: a quarter of a gigabyte less free space under the fixtures.
fallocate -l 256M "$second_tmp/taken" 2>/dev/null || echo "note: fallocate failed; the disk figures differ less" >&2
pass second "$second_tmp" "$work/home-b/someone-else" "$@" || status=1

first="$work/first/pictures"
second="$work/second/pictures"
count=0
while IFS= read -r -d '' picture; do
  relative="${picture#"$first"/}"
  if [[ " ${except[*]-} " == *" $relative "* ]]; then
    continue
  fi
  count=$((count + 1))
  if [[ ! -f "$second/$relative" ]]; then
    echo "only in the first pass: $relative" >&2
    status=1
  elif ! cmp -s "$picture" "$second/$relative"; then
    echo "differs between the passes: $relative" >&2
    status=1
  fi
done < <(find "$first" -name '*.png' -print0 | sort -z)
while IFS= read -r -d '' picture; do
  relative="${picture#"$second"/}"
  if [[ ! -f "$first/$relative" ]]; then
    echo "only in the second pass: $relative" >&2
    status=1
  fi
done < <(find "$second" -name '*.png' -print0 | sort -z)
if ((count == 0)); then
  echo "no picture was made" >&2
  status=1
fi
echo "$count pictures compared"
exit "$status"
