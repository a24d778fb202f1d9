source "$(dirname "$0")/../support/window.sh"

# Silence is all zeros, and a second of speech comes to some 90,000 other bytes.
sounding_bytes() { tr -d '\0' <"$work/sound" | wc -c; }
has_spoken_since() { (($(sounding_bytes) > $1 + 100000)); }

start grumblix
press space 5 # The first key ends the greeting.
type_text dir
greeting=$(sounding_bytes)
press Return
eventually 60 has_spoken_since "$greeting"
press_until_ended ctrl+c # During the remark it only ends that.
expect_exit 0
expect_output "figure out where that sound is coming from"
expect_sound
