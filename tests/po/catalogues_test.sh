#!/bin/bash
# Every catalogue of po/LINGUAS is complete and in step with the game's words: the template
# gathered anew from the code and the data is the one in po/, every language translates each of
# its entries (none untranslated, fuzzy or left over from words the game no longer shows), msgfmt
# compiles it without a warning, and each translation keeps its entry's placeholders ("{0}")
# and markup tags, so no number or colour is lost in a language.
# Usage: catalogues_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

cmake -DSOURCE_DIR="$src" -DOUT="$work/vornhold.pot" -DWORK="$work/pieces" \
  -P "$src/po/Extract.cmake"
# Both ways: an entry the code gained, and one it lost.
step=0
msgcmp --use-untranslated "$src/po/vornhold.pot" "$work/vornhold.pot" 2> "$work/gained" || step=1
msgcmp --use-untranslated "$work/vornhold.pot" "$src/po/vornhold.pot" 2> "$work/lost" || step=1
if [ "$step" = 1 ]; then
  cat "$work/gained" "$work/lost" >&2
  fail "po/vornhold.pot is not the game's words: run 'cmake --build build --target po' and translate what it marks"
fi

languages=$(grep -E '^[A-Za-z_]+$' "$src/po/LINGUAS" | tr '\n' ' ')
[ -n "$languages" ] || fail "po/LINGUAS names no language"
for language in $languages; do
  po=$src/po/$language.po
  [ -f "$po" ] || { fail "po/LINGUAS names $language, but po/$language.po is missing"; continue; }
  msgfmt --check --output-file=/dev/null "$po" 2> "$work/$language.msgfmt" ||
    { cat "$work/$language.msgfmt" >&2; fail "$language: msgfmt --check"; }
  [ ! -s "$work/$language.msgfmt" ] || { cat "$work/$language.msgfmt" >&2; fail "$language: msgfmt warns"; }
  msgcmp "$po" "$work/vornhold.pot" 2> "$work/$language.missing" ||
    { cat "$work/$language.missing" >&2; fail "$language: entries of the game untranslated or missing"; }
  msgcmp --use-untranslated "$work/vornhold.pot" "$po" 2> "$work/$language.extra" ||
    { cat "$work/$language.extra" >&2; fail "$language: entries the game no longer shows"; }
  for kind in only-fuzzy untranslated only-obsolete; do
    # No entry: no output at all; else the header is an entry of its own in the output.
    left=$(msgattrib --$kind --no-wrap "$po" | grep -cE '^(#~ )?msgid ' || true)
    [ "${left:-0}" -le 1 ] || fail "$language: $((left - 1)) ${kind#only-} entries"
  done
  # One line per form: "id<TAB>translation", the id a singular or, for later forms, its plural.
  msgattrib --no-wrap --no-obsolete "$po" | awk -v language="$language" '
    function unquote(s) { sub(/^[^"]*"/, "", s); sub(/"$/, "", s); return s }
    # The placeholders and tags of a text, sorted, as one word.
    function marks(s,   found, n, i, j, t, list) {
      n = 0
      while (match(s, /\{[0-9]+\}|<[^>]*>/)) { found[++n] = substr(s, RSTART, RLENGTH); s = substr(s, RSTART + RLENGTH) }
      for (i = 2; i <= n; i++) { t = found[i]; for (j = i - 1; j >= 1 && found[j] > t; j--) found[j + 1] = found[j]; found[j + 1] = t }
      list = ""
      for (i = 1; i <= n; i++) list = list found[i]
      return list
    }
    function check(id, text, form) {
      if (id == "" || text == "") return
      # A singular form may say "one" in words where English writes the number.
      if (form == 0 && plural != "" && marks(text) == "" ) return
      if (marks(id) != marks(text)) {
        printf "FAIL: %s: \"%s\" is translated \"%s\": its placeholders and tags differ\n", language, id, text > "/dev/stderr"
        bad = 1
      }
    }
    /^msgid / { id = unquote($0); plural = "" }
    /^msgid_plural / { plural = unquote($0) }
    /^msgstr / { check(id, unquote($0), 0) }
    /^msgstr\[/ { form = substr($1, 8) + 0; check(form == 0 ? id : plural, unquote($0), form) }
    END { exit bad }' || fail "$language: placeholders or tags lost"
done
[ "$failed" = 0 ] || exit 1
echo "catalogues: ${languages% } complete and in step with the game's words"
