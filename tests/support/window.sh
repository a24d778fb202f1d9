# For scripts that play a real executable of build/collection/ in a window on a display of its own.
# Its standard output and error go to $work/output and $work/errors, and its sound to $work/sound.
set -euo pipefail

collection=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../build/collection")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  tail -n 40 "$work/output" "$work/errors" >&2
  exit 1
}

# eventually SECONDS COMMAND...: tries the command until it succeeds.
eventually() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for: $*"
    sleep 0.05
  done
}

Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x960}x24" -noreset -nocursor -fbdir "$work" \
  3>"$work/display" 2>/dev/null &
eventually 30 test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY LC_ALL=C.UTF-8
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound

find_window() { window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); }

# launch NAME [FOLDER]: sets $program to its process, which heeds a hang-up even if we do not.
launch() {
  env --default-signal=HUP --chdir="${2:-$collection}" "$collection/$1" \
    >"$work/output" 2>"$work/errors" &
  program=$!
}

# start NAME [FOLDER]: launches it, and sets $window once that is ready for keys.
start() {
  launch "$@"
  eventually 30 find_window "$1"
  xdotool windowfocus --sync "$window" mousemove --window "$window" 8 8
  sleep 0.5
}

# press KEY...: by xdotool's names.
press() { xdotool key --delay 120 "$@"; }
type_text() { xdotool type --delay 120 "$1"; }

has_ended() { ! kill -0 "$program" 2>/dev/null; }

# For a program that throws keys away while it is busy.
press_until_ended() { eventually 60 ended_or_press "$1"; }
ended_or_press() { has_ended || ! press "$1"; }

# expect_exit CODE [SECONDS]
expect_exit() {
  local code=0
  eventually "${2:-30}" has_ended
  wait "$program" || code=$?
  ((code == $1)) || fail "exit code $code instead of $1"
}

expect_output() { grep -qF -- "$1" "$work/output" || fail "standard output lacks: $1"; }

# is_lit BYTES: more of the display than that, past the file's header, is not black.
is_lit() { (($(tail -c +4097 "$work/Xvfb_screen0" | tr -d '\0' | wc -c) > $1)); }

# The recording is loud enough to be more than a click, and does not clip.
expect_sound() {
  sox -t raw -r 48000 -e signed -b 16 -c 1 "$work/sound" -n stats 2>&1 |
    awk '/^Pk lev/ { peak = $4 } /^RMS lev/ { rms = $4 }
         END { print "peak", peak, "dB, RMS", rms, "dB"
               exit !(rms != "-inf" && rms > -40 && peak < -0.5) }' ||
    fail "the sound is missing or clips"
}
