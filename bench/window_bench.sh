#!/bin/sh
# A window of the game beside the floor (bench/floor_window: the same window and renderer showing
# one full-screen textured quad a frame): peak memory, the whole process's processor time per
# frame after the first (the GL rasteriser's threads included) and the time to the first frame,
# on the title from an empty asset cache (cold) and from a full one (warm), and in level 3 at
# Hard from a full cache (busy). The runs take turns, round after round, so a machine that
# slows down slows them all; the figures are the min, median and max of the rounds.
#
#   bench/window_bench.sh [-r ROUNDS] [-s SECONDS] [-f FLOOR] GAME [GAME ...]
#
# Run it on an X display (xvfb-run -a -s '-screen 0 1280x720x24' ...). `make bench` runs it
# under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 on two processors (taskset -c 0,1), as CI's machines
# have, when xvfb-run is there.
set -eu
rounds=5
seconds=8
floor=build/bench/floor_window
while getopts r:s:f: opt; do
  case $opt in
    r) rounds=$OPTARG ;;
    s) seconds=$OPTARG ;;
    f) floor=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-r ROUNDS] [-s SECONDS] [-f FLOOR] GAME [GAME ...]" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
results=$work/results
: >"$results"

# run LABEL COMMAND...: one measured run; its three figures become a line of $results.
run() {
  label=$1
  shift
  out=$work/out
  "$@" >"$out" 2>/dev/null || true
  first=$(sed -n 's/^first frame: \([0-9.]*\) ms.*/\1/p' "$out")
  peak=$(sed -n 's/^peak memory: \([0-9.]*\) MiB.*/\1/p' "$out")
  cpu=$(sed -n 's/^cpu per frame: \([0-9.]*\) ms.*/\1/p' "$out")
  echo "$label ${first:-nan} ${peak:-nan} ${cpu:-nan}" >>"$results"
}

# game N BINARY ARGS...: the game with its own folders, as a new player's machine has them.
game() {
  home=$work/home$1
  shift
  bin=$1
  shift
  mkdir -p "$home"
  XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home XDG_CACHE_HOME=$home \
    "$bin" --size 1280x720 --measure --store "$home/progress.json" "$@"
}

i=0
for bin in "$@"; do
  i=$((i + 1))
  # The warm runs' cache, filled once before the rounds.
  game $i "$bin" --asset-cache "$work/cache$i" --quit-after "$seconds" >/dev/null 2>&1 || true
done
r=0
while [ $r -lt "$rounds" ]; do
  r=$((r + 1))
  run floor "$floor" --size 1280x720 --quit-after "$seconds"
  i=0
  for bin in "$@"; do
    i=$((i + 1))
    rm -rf "$work/cold$i"
    run "title-cold:$bin" game $i "$bin" --asset-cache "$work/cold$i" --quit-after "$seconds"
    run "title-warm:$bin" game $i "$bin" --asset-cache "$work/cache$i" --quit-after "$seconds"
    run "busy:$bin" game $i "$bin" --asset-cache "$work/cache$i" --level 3 --grade 3 \
      --quit-after "$((seconds * 2))"
  done
done

# min/median/max of each figure, and the medians' ratio to the floor's.
awk '
  function stats(label, k,   n, v, i, j, t) {
    n = count[label]
    for (i = 1; i <= n; i++) v[i] = value[label, k, i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    median[label, k] = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    return sprintf("%7.1f %7.1f %7.1f", v[1], median[label, k], v[n])
  }
  { count[$1]++; for (k = 2; k <= 4; k++) value[$1, k, count[$1]] = $k
    if (!($1 in seen)) { seen[$1] = 1; order[++labels] = $1 } }
  END {
    split("first frame ms,peak memory MiB,cpu per frame ms", names, ",")
    for (k = 2; k <= 4; k++) {
      printf "%-16s %-44s %23s %8s\n", names[k - 1], "run", "min  median     max", "/floor"
      stats("floor", k)
      for (l = 1; l <= labels; l++) {
        s = stats(order[l], k)
        ratio = median["floor", k] > 0 ? median[order[l], k] / median["floor", k] : 0
        printf "%-16s %-44s %s %7.2fx\n", "", order[l], s, ratio
      }
    }
  }' "$results"
