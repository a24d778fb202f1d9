# How a program fares on a desktop that lacks something, or that ends it.
source "$(dirname "$0")/../support/window.sh"

expect_one_error() {
  [[ $(wc -l <"$work/errors") == 1 ]] && grep -q "$1" "$work/errors" ||
    fail "expected one line about $1 on standard error"
}

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
  timeout 10 "$collection/kiemurix" >"$work/output" 2>"$work/errors" &
program=$!
expect_exit 1
expect_one_error "no display"

for signal in INT TERM HUP; do
  start kiemurix
  eventually 30 is_lit 1000
  press 1 1 s
  kill -s "$signal" "$program"
  expect_exit $((128 + $(kill -l "$signal")))
done

SDL_AUDIODRIVER=none start kiemurix
press 1 1 q
expect_exit 0
expect_one_error "no sound device"

# Full screen and closing take a window manager. Alt+F4 does what its close button does.
cat >"$work/jwmrc" <<END
<JWM>
  <Key mask="A" key="F4">close</Key>
  <StartupCommand>touch "$work/managed"</StartupCommand>
</JWM>
END
jwm -f "$work/jwmrc" 2>/dev/null &
eventually 30 test -e "$work/managed"

has_size() { [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1" ]]; }

# On obituary's print item an Enter would put a notice on standard output, as this lp fails.
ln -s /bin/false "$work/lp"
PATH=$work:$PATH start obituary
press Down Down alt+Return
eventually 30 has_size 1280x960
press alt+KP_Enter
eventually 30 has_size 960x720
press alt+F4
expect_exit 0
! grep -q '┘$' "$work/output" || fail "the Enter of Alt+Enter reached the program"
