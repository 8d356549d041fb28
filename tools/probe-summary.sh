#!/usr/bin/env bash
# Dry run of every engine scanner over a home folder: prints what each found.
# Nothing is deleted: only "brevox-probe scan" is run.
#
#   tools/probe-summary.sh PROBE HOME
set -uo pipefail
PROBE="$1"
HOME_DIR="$2"

printf '%-22s %10s %16s  %s\n' "scanner" "items" "bytes" "result"
for entry in "0:junk" "1:privacy" "3:applications" "4:extensions" "5:duplicates" "6:large files"; do
  type="${entry%%:*}"
  name="${entry#*:}"
  folder=()
  [[ "$type" == 5 ]] && folder=("$HOME_DIR")
  "$PROBE" scan "$type" "${folder[@]}" --user-dir "$HOME_DIR" --no-progress 2>/dev/null |
    awk -F'\t' -v name="$name" '
      $1 == "ITEM" { n++; bytes += $6 }
      $1 == "END"  { result = $2 }
      END { printf "%-22s %10d %16.0f  %s\n", name, n, bytes, (result == "" ? "failed" : result) }'
done
