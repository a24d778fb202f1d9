source "$(dirname "$0")/../support/window.sh"

start vompa
(($(stat -c %s "$collection/vompa") <= 4096)) || fail "the executable has more than 4,096 bytes"
press Escape ctrl+c Return
expect_exit 0 200
expect_output "Se parhaiten nauraa joka toiselle kuoppaa kaivaa."

# Only the real executable lacks unwind tables. It needs nothing from its current directory.
start vompa "$work"
kill -TERM "$program"
expect_exit 143
[[ ! -s $work/output ]] || fail "it went on to the closing sentence"
