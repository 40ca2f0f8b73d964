#!/usr/bin/env bash
# Every word of the system's word list, and a few long real texts, are transcribed and spoken
# to a file without an error:
#   robust_text.sh KORVAN_SAY WORK_DIR
# The list goes ten words to a sentence, in pieces of 250 sentences, so that a failure names a
# piece small enough to search; the sound files are made of every twentieth piece, which covers
# every kind of word the list has. Without the word list the test is skipped (status 77).
set -euo pipefail
say=$1
work=$2
words=/usr/share/dict/american-english
[ -r "$words" ] || exit 77
rm -rf "$work"
mkdir -p "$work"
cd "$work"

failed=0
check() {
  local what=$1
  shift
  if ! "$say" "$@" >out.txt 2>err.txt; then
    echo "robust_text: korvan-say $* failed on $what: $(cat err.txt)" >&2
    failed=1
  elif [ "$1" = -o ] && [ "$(head -c 4 "$2")" != RIFF ]; then
    echo "robust_text: $what gave no WAVE file" >&2
    failed=1
  fi
  rm -f ./*.wav
}

tr -d '\r' <"$words" | paste -d ' ' - - - - - - - - - - | sed 's/ *$/./' >sentences.txt
split -l 250 -d -a 3 sentences.txt piece.
n=0
for piece in piece.*; do
  check "$piece ($(head -c 40 "$piece")...)" -p -f "$piece"
  if [ $((n % 20)) -eq 0 ]; then check "$piece" -o "$piece.wav" -f "$piece"; fi
  n=$((n + 1))
done

licences=/usr/share/common-licenses
[ -r $licences/GPL-3 ] && check GPL-3 -p -f $licences/GPL-3
if [ -r $licences/Apache-2.0 ]; then
  check Apache-2.0 -p -f $licences/Apache-2.0
  check Apache-2.0 -o text.wav -f $licences/Apache-2.0
fi
exit $failed
