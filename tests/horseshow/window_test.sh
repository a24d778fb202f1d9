source "$(dirname "$0")/../support/window.sh"

start horseshow
press 1 Return
expect_exit 0 60
expect_output "Onkohan tähän ketunhäntä haudattuna?"
expect_sound
