#!/bin/bash
# Runs each fuzz target for SECONDS, JOBS at a time, and fails when any of them finds a crash,
# a leak, a timeout or a sanitizer report. New inputs grow BUILD/corpus/<target>, seeded from
# tests/fuzz/corpus/<target>; a finding lands in BUILD/findings/<target>/ (copy it into
# tests/fuzz/crashes/<target>/ once fixed, so make test replays it).
#   usage: run.sh BUILD SECONDS JOBS TARGET...
set -u
build=$1 seconds=$2 jobs=$3
shift 3
here=$(dirname "$0")
status=0
running=0
for target in "$@"; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  rm -f "$build/fuzz-$target.code"
  (
    "$build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -max_len=262144 -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
      "$build/corpus/$target" "$here/corpus/$target" "$here/crashes/$target" \
      > "$build/fuzz-$target.log" 2>&1
    code=$?
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$target.log")
    echo "fuzz $target: ${execs:-?} executions in ${seconds}s, exit $code"
    echo "$code" > "$build/fuzz-$target.code"
  ) &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
for target in "$@"; do
  if [ "$(cat "$build/fuzz-$target.code" 2>/dev/null)" != 0 ] ||
    ls "$build/findings/$target"/* > /dev/null 2>&1; then
    echo "fuzz $target: FOUND a fault, see $build/fuzz-$target.log and $build/findings/$target/"
    status=1
  fi
done
exit $status
