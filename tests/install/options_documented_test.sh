#!/bin/bash
# Every option `vornhold --help` and `vornhold sim --help` print is documented in the README
# and in the manual page.
# Usage: options_documented_test.sh BINARY SOURCE_DIR
set -euo pipefail
bin=$1 src=$2
missing=()
for command in "" sim; do
  # shellcheck disable=SC2086
  options=$("$bin" $command --help | sed -n '/^Options:/,/^$/p' | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' |
            tr -d ' ,' | sort -u)
  [ -n "$options" ] || { echo "FAIL: no options found in vornhold $command --help" >&2; exit 1; }
  for option in $options; do
    grep -qF -- "\`$option" "$src/README.md" || missing+=("README.md: vornhold $command $option")
    roff=${option//-/\\-}
    grep -qF -- "$roff" "$src/dist/vornhold.6.in" || missing+=("vornhold.6: vornhold $command $option")
  done
done
if [ ${#missing[@]} -gt 0 ]; then
  printf 'FAIL: undocumented option %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "options: every option of --help is in the README and the manual page"
