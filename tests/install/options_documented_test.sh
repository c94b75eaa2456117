#!/bin/bash
# The options of `vornhold`, `vornhold sim` and `vornhold-timeserver` and their documentation
# agree both ways: every option --help prints is in the program's table in the README and in
# its manual page, and every option the table or the manual page lists is one --help prints.
# Usage: options_documented_test.sh GAME_BINARY TIMESERVER_BINARY SOURCE_DIR
set -euo pipefail
game=$1 server=$2 src=$3
readme=$src/README.md
missing=()

# The options in --help's "Options:" block, one a line.
help_options() {
  "$@" --help | sed -n '/^Options:/,/^$/p' | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' |
    sort -u
}
# The options named in backticks in the README table whose header line begins with $1.
table_options() {
  awk -v header="$1" 'index($0, header) == 1 { on = 1; next } on && !/^\|/ { exit } on' "$readme" |
    grep -oE -- '`--?[a-z][a-z-]*' | tr -d '`' | sort -u
}
# The options a manual page lists as .TP entries (.B or .BI lines) in section $2.
page_options() {
  awk -v section="$2" '/^\.SH / { on = ($0 == ".SH " section); next } on && /^\.BI? \\-/' "$1" |
    grep -oE -- '\\-(\\-)?[a-z][a-z\\-]*' | sed 's/\\-/-/g' | sort -u
}

# check NAME HELP_COMMAND... -- TABLE_HEADER PAGE SECTION
check() {
  local name=$1 help=() table page section
  shift
  while [ "$1" != -- ]; do help+=("$1"); shift; done
  table=$2 page=$3 section=$4
  local documented listed
  documented=$(help_options "${help[@]}")
  [ -n "$documented" ] || { echo "FAIL: no options found in $name --help" >&2; exit 1; }
  listed=$(table_options "$table")
  [ -n "$listed" ] || { echo "FAIL: no table \"$table\" in README.md" >&2; exit 1; }
  for option in $documented; do
    grep -qx -- "$option" <<< "$listed" || missing+=("README.md lacks $name $option")
    grep -qx -- "$option" <<< "$(page_options "$page" "$section")" ||
      missing+=("$(basename "$page") lacks $name $option")
  done
  for option in $listed; do
    grep -qx -- "$option" <<< "$documented" ||
      missing+=("README.md lists $name $option, which $name --help does not know")
  done
  for option in $(page_options "$page" "$section"); do
    grep -qx -- "$option" <<< "$documented" ||
      missing+=("$(basename "$page") lists $name $option, which $name --help does not know")
  done
}

check vornhold "$game" -- "| Option | What it does |" "$src/dist/vornhold.6.in" OPTIONS
check "vornhold sim" "$game" sim -- "| Sim option |" "$src/dist/vornhold.6.in" "SIM OPTIONS"
check vornhold-timeserver "$server" -- "| Option | Meaning | Default |" \
  "$src/dist/vornhold-timeserver.6.in" OPTIONS

if [ ${#missing[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "options: the options of --help, the README's tables and the manual pages agree"
