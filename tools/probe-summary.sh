#!/usr/bin/env bash
# Dry run of every engine scanner for a home folder: says what each one looks
# at, then how many items it found and what they hold on the disk. Nothing is
# deleted: only "brevox-probe scan" is run, with the rights of whoever runs
# this script.
#
#   tools/probe-summary.sh PROBE HOME
#
# Exit status 1 when a scan did not run to its end or failed, 2 for bad
# arguments.
#
# Sizes are written as the program's pages write them (steps of 1000, two
# decimals, KB to GB, "1.00 KB" for 999 bytes), with a space before the unit:
# "1.55 GB". The system folders are those below BREVOX_SYSROOT, as the
# engine reads them.
set -uo pipefail
if (($# != 2)); then
  echo "usage: $0 PROBE HOME" >&2
  exit 2
fi
PROBE="$1"
HOME_DIR="$2"
SYS="${BREVOX_SYSROOT:-}"
SYS="${SYS%/}"
USER_NAME="$(id -un 2>/dev/null || id -u)"

# type|name|what it looks at
SCANNERS=(
  "0|junk|caches, logs, the Trash and the Downloads folder of $HOME_DIR, and the system's junk folders ($SYS/var/log, $SYS/var/crash, $SYS/var/cache/apt/archives) as far as $USER_NAME may read them"
  "1|private data|browser histories, cookies and form values, the recent-files list and remembered Wi-Fi networks of $HOME_DIR"
  "3|applications|the AppImages of $HOME_DIR (in ~/Applications and on the desktop) with their leftover files; Debian packages, Flatpaks and snaps are not listed"
  "4|extensions|browser and system extensions of $HOME_DIR: only macOS keeps them, so on Linux as a rule nothing"
  "5|duplicate files|files of the same content in $HOME_DIR"
  "6|large files|files that hold 50 MiB or more on the whole disk from ${SYS:-/}: its file system and the one that holds $HOME_DIR, no other mount (this takes a while on a large disk)"
)

failed=0
echo "Dry run as $USER_NAME for $HOME_DIR: each scanner of the engine runs once; nothing is deleted."
for entry in "${SCANNERS[@]}"; do
  IFS='|' read -r type name what <<<"$entry"
  printf '\n%s: %s\n' "$name" "$what"
  folder=()
  [[ "$type" == 5 ]] && folder=("$HOME_DIR")
  "$PROBE" scan "$type" "${folder[@]}" --user-dir "$HOME_DIR" --no-progress 2>/dev/null |
    awk -F'\t' '
      # The program'"'"'s size text: steps of 1000 on the exact count, a figure
      # that rounds to 1000.00 of a unit shown in the next one.
      function size_text(bytes,   value, step, units) {
        split("KB MB GB", units, " ")
        value = bytes / 1000
        step = 1
        while (step < 3 && sprintf("%.2f", value < 0 ? -value : value) + 0 >= 1000) {
          value /= 1000
          step++
        }
        return sprintf("%.2f %s", value, units[step])
      }
      function count_text(n,   text) {
        text = sprintf("%d", n)
        while (text ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]($|,)/, ",&", text)
        return text
      }
      $1 == "ITEM" { n++; bytes += $6 }
      $1 == "END"  { ended = 1; result = $2 }
      END {
        # Private data and extensions are counted, not sized.
        if (n == 0) line = "  nothing found"
        else line = sprintf("  %s %s", count_text(n), (n == 1 ? "item" : "items"))
        if (bytes > 0) line = line ", " size_text(bytes)
        if (!ended) line = line " (the scan did not run to its end)"
        else if (result != 0) line = line " (the scan failed: " result ")"
        print line
        if (!ended || result != 0) exit 1
      }' || failed=1
done
exit "$failed"
