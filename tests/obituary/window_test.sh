source "$(dirname "$0")/../support/window.sh"

# The program's PATH is this one folder, so that it cannot find a real lp.
mkdir "$work/bin"
for tool in cat env sleep tail touch xdotool; do ln -s "$(command -v "$tool")" "$work/bin"; done

# fake_lp COMMANDS
fake_lp() {
  rm -f "$work/bin/lp"
  printf '#!/bin/sh\ncd "%s"\n%s\n' "$work" "$1" >"$work/bin/lp"
  chmod +x "$work/bin/lp"
}

has_rescued() { (($(grep -c '└─*┘$' "$work/output") == $1)); }

name='Äijä | touch a > b $(touch c)'
setxkbmap fi
PATH=$work/bin start obituary
xdotool click 1
eventually 30 is_lit 1000000 # The mouse's picture is mostly white.
press Return Left Return Down space # Rolls everything, and then the first line.
type_text "$name"
press Return Right Down

fake_lp 'echo $# >arguments; cat >paper; touch printed'
press Return
eventually 30 test -e "$work/printed"
grep -qF "│      $name ─┼─   │" "$work/paper" || fail "the name is not on the paper as typed"
(($(wc -l <"$work/paper") == 19)) || fail "the printout is not one job of 19 rows"
(($(<"$work/arguments") == 0)) || fail "lp was given arguments"

fake_lp 'exit 1'
press Return
eventually 30 has_rescued 1

rm "$work/bin/lp"
press Return
eventually 30 has_rescued 2

# The keys still work while lp is slow, and it may finish after the window has gone.
fake_lp 'until [ -e go ]; do sleep 0.1; done; cat >>late_paper'
press Return Return Down Return
eventually 30 grep -q 'waiting for lp' "$work/errors"
! find_window obituary || fail "the window stays while lp is waited for"
touch "$work/go"
expect_exit 0
(($(wc -l <"$work/late_paper") == 2 * 16)) || fail "print and quit gave no paper"
has_rescued 2 || fail "a printout that lp confirmed is on standard output"
(($(grep -c 'so here it is' "$work/errors") == 2)) || fail "not one warning for each rescue"
expect_output "$name"
expect_output "Se huutaa joka pelkää sano purre kun ajo mossella junan alle ja juna vihelsi."
expect_sound

# A signal ends that wait, and loses nothing.
fake_lp 'exec sleep 600'
PATH=$work/bin start obituary
press Down Down Return Return Down Return
eventually 30 grep -q 'waiting for lp' "$work/errors"
kill -s HUP "$program"
expect_exit 0 10
has_rescued 2 || fail "the printouts that lp never confirmed are lost"
