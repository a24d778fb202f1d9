source "$(dirname "$0")/../support/window.sh"

has_chirped() { (($(tr -d '\0' <"$work/sound" | wc -c) > 1000)); }

# Space ends the wait after a hit, and Enter the prompt that Esc brings up. A new hit can come in
# between and swallow the Esc, so this may take more than one try.
leave() {
  press space Escape Return Up Return y
  sleep 2
  has_ended
}

start ilvo
press Down Return space # The story.
press Down Down Return Up Up Return Up Return space # With sound, at the hardest level.
press Left Right Up Down
eventually 120 has_chirped
eventually 60 leave
expect_exit 0
expect_output "Heissan!"

mkdir "$work/empty"
start ilvo "$work/empty"
press Return Return
eventually 30 grep -qF PULDA.pal "$work/errors"
press space
expect_exit 1
expect_output "File not found in module ilvo"
