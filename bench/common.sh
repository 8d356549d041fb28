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
