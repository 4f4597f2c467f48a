#!/usr/bin/env bash
# Runs every benchmark program of a build tree once in a quick mode (one repetition, a short
# minimum time, a time limit per program), several at a time. A program that hangs, crashes, exits
# with an error or reports an error fails the run; the figures are not judged. Each program's
# output stays in <tree>/benchmark-logs/.
set -uo pipefail

tree=${1:?usage: run_benchmarks.sh BUILD_TREE}
limit=${PELLMOOR_BENCH_TIME_LIMIT:-300}
jobs=${PELLMOOR_BENCH_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
logs="$tree/benchmark-logs"
# The measurements of a game left alone in a real window wait that long for each figure.
export PELLMOOR_IDLE_SECONDS=${PELLMOOR_IDLE_SECONDS:-1}
rm -rf "$logs"
mkdir -p "$logs"

mapfile -t programs < <(find "$tree" -maxdepth 1 -type f -name 'bench_*' -perm -u+x | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "run_benchmarks: no benchmark programs in $tree" >&2
  exit 1
fi

run_one() {
  local program=$1 logs=$2 limit=$3
  local name log status
  name=$(basename "$program")
  log="$logs/$name.log"
  local start=$SECONDS
  timeout --kill-after=10 "$limit" "$program" --benchmark_min_time=0.01 --benchmark_repetitions=1 \
    --benchmark_color=false >"$log" 2>&1
  status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAILED $name: no end within $limit s"
  elif [ "$status" -ne 0 ]; then
    echo "FAILED $name: exit status $status"
  elif grep -q "ERROR OCCURRED" "$log"; then
    echo "FAILED $name: $(grep -m1 "ERROR OCCURRED" "$log")"
  else
    echo "ok $name ($((SECONDS - start)) s)"
  fi
}
export -f run_one

results=$(printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$logs" "$limit")
echo "$results"
failures=$(grep -c '^FAILED' <<<"$results")
if [ "$failures" -ne 0 ]; then
  for name in $(grep '^FAILED' <<<"$results" | awk '{print $2}' | tr -d ':'); do
    echo "--- the end of $name's output:" >&2
    tail -30 "$logs/$name.log" >&2
  done
  echo "run_benchmarks: $failures of ${#programs[@]} benchmark programs failed" >&2
  exit 1
fi
echo "run_benchmarks: all ${#programs[@]} benchmark programs ran"
