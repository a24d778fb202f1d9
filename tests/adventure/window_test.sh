source "$(dirname "$0")/../support/window.sh"

start adventure
press 1 6 space
sleep 3 # The opening picture fades.
press space
sleep 5 # The title goes, and the first page comes.
press Down Return
sleep 4
press v
press_until_ended Escape
expect_exit 0
expect_output "airalta putos, vaik ol jo maas."
expect_sound
