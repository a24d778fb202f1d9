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
