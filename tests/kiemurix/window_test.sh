source "$(dirname "$0")/../support/window.sh"

start kiemurix
press 1 6 t
sleep 2
press space Next # Page Down's scan code is a Q.
expect_exit 0
expect_output "Ilvotek ån ilåinen asia."
expect_sound
