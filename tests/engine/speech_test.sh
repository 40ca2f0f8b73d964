#!/usr/bin/env bash
# Speaks a paragraph through the built library and checks the sound:
#   speech_test.sh KORVAN_SAY WORK_DIR
# The WAVE file must last as long as the paragraph takes to say, carry speech well above
# silence and never clip. Played on the audio device (a PulseAudio null sink when the tests run
# under scripts/with-pulseaudio), the same text must reach the speaker, and Ctrl-C must end the
# host. Without sox the test is skipped (status 77).
set -euo pipefail
say=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
command -v sox >/dev/null || exit 77

paragraph="The north wind and the sun were disputing which was the stronger, when a traveller \
came along wrapped in a warm cloak. They agreed that the one who first succeeded in making the \
traveller take his cloak off should be considered stronger than the other. Did the sun win?"

fail() {
  echo "speech: $*" >&2
  exit 1
}

# A statistic of sox's report for a sound file.
stat_of() { sox "$1" -n stat 2>&1 | awk -v key="$2" -F: '$1 ~ key {gsub(/ /, "", $2); print $2}'; }

"$say" -o paragraph.wav "$paragraph" || fail "korvan-say -o failed"
length=$(stat_of paragraph.wav 'Length')
rms=$(stat_of paragraph.wav 'RMS +amplitude')
peak=$(stat_of paragraph.wav 'Maximum amplitude')
# About 50 words: from 8 to 40 seconds at any of the voices' rates.
awk -v l="$length" 'BEGIN { exit !(l > 8 && l < 40) }' || fail "the paragraph lasts $length s"
awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || fail "the paragraph is nearly silent (RMS $rms)"
awk -v p="$peak" 'BEGIN { exit !(p < 0.999) }' || fail "the paragraph clips (peak $peak)"

# Playback, recorded from the null sink's monitor.
if command -v parec >/dev/null && pactl info >/dev/null 2>&1; then
  parec -d ear.monitor --raw --format=s16le --rate=11025 --channels=1 >played.raw &
  recorder=$!
  sleep 0.3
  "$say" "Testing the speaker, one two three." || fail "korvan-say could not play"
  sleep 0.3
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  sox -t raw -r 11025 -e signed -b 16 -c 1 played.raw played.wav
  played=$(stat_of played.wav 'RMS +amplitude')
  awk -v r="$played" 'BEGIN { exit !(r > 0.005) }' || fail "nothing reached the speaker"

  # Ctrl-C while a long text plays ends the host, with the status of an interrupt.
  "$say" "$paragraph $paragraph" &
  host=$!
  sleep 1
  kill -INT "$host"
  for _ in $(seq 100); do
    kill -0 "$host" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$host" 2>/dev/null; then
    kill -KILL "$host"
    fail "Ctrl-C did not stop the host"
  fi
  status=0
  wait "$host" || status=$?
  [ "$status" -eq 130 ] || fail "Ctrl-C ended the host with status $status"
fi
echo "speech: $length s, RMS $rms, peak $peak"
