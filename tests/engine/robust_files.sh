#!/usr/bin/env bash
# A disk that fills, a folder that takes no file and a sound card that fails while it plays each
# end korvan-say with an error, never with a success and never in a hang:
#   robust_files.sh KORVAN_SAY WORK_DIR
# The disk fills through the file size limit (the signal it raises ignored, so that writes fail
# with an error instead), and through a small full tmpfs where one can be mounted. The sound card
# is ALSA's file plugin, whose file meets the same limit or is /dev/full.
set -uo pipefail
say=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work/tmp"
cd "$work"
export TMPDIR=$work/tmp

short="One. Two. Three. Four. Five. Six. Seven. Eight. Nine. Ten. Eleven. Twelve."
long="This sentence alone is long enough to fill forty kilobytes of samples, and the sound file \
that holds it cannot be written whole."
failed=0

# expect_failure WHAT [LIMIT_KB] -- ARGS: korvan-say must end with status 1 and one line.
expect_failure() {
  local what=$1 limit=unlimited
  shift
  if [ "$1" != -- ]; then limit=$1; shift; fi
  shift
  local status=0
  (trap '' XFSZ; ulimit -f "$limit"; exec timeout 120 "$say" "$@") >out.txt 2>err.txt || status=$?
  if [ "$status" -eq 124 ]; then
    echo "robust_files: $what: korvan-say hung" >&2
    failed=1
  elif [ "$status" -ne 1 ] || ! grep -q '^korvan-say: ' err.txt; then
    echo "robust_files: $what: status $status, '$(cat err.txt)'" >&2
    failed=1
  fi
}

alsa_file() { echo "pcm.!default { type file; slave.pcm { type null }; file \"$1\"; format raw }"; }

expect_failure "the joined file outgrows the disk" 40 -- -o joined.wav "$short"
[ -e joined.wav ] && echo "robust_files: a failed write left joined.wav" >&2 && failed=1
expect_failure "the engine's sound file outgrows the disk" 40 -- -o long.wav "$long"
expect_failure "an unwritable folder" -- -o /proc/korvan.wav "$short"
# A device or a pipe cannot take a file renamed over it; it must stay what it was.
mkfifo pipe.wav
expect_failure "a pipe" -- -o pipe.wav "$short"
[ -p pipe.wav ] || { echo "robust_files: korvan-say -o put a file in the place of a pipe" >&2; failed=1; }

alsa_file "$work/card.raw" >card.conf
alsa_file /dev/full >full.conf
ALSA_CONFIG_PATH=$work/card.conf expect_failure "a card that fails while it plays" 40 -- "$long"
ALSA_CONFIG_PATH=$work/full.conf expect_failure "a card that fails at once" -- "$short"

# With the right to mount (root), a real tmpfs that is full: for the engine's files, in the
# private folder, and for the joined file.
if mkdir -p full && mount -t tmpfs -o size=64k korvan-full full 2>/dev/null; then
  dd if=/dev/zero of=full/filler bs=4k 2>/dev/null
  TMPDIR=$work/full expect_failure "the engine's folder on a full disk" -- -o disk.wav "$short"
  expect_failure "the joined file on a full disk" -- -o full/joined.wav "$short"
  umount full
fi

# Nothing failed for want of the program itself.
"$say" -o fine.wav "$short" || { echo "robust_files: korvan-say fails here anyway" >&2; exit 1; }
exit $failed
