#!/usr/bin/env bash
# What cannot work must say how to mend it. Takes the game's path.
set -uo pipefail
game=$1
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

refuses_with() {
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 60 "$game" --data "$profile" 2>&1)
    [ $? = 1 ] && grep -qF "$1" <<<"$said" || { echo "expected \"$1\" in: $said" && exit 1; }
}

refuses_with 'There is no display'
printf '[window]\nwidht = 800\n' >"$profile/settings.ini"
refuses_with 'line 2: there is no setting "window.widht"'
printf '[window]\nfullscreen = yes\n' >"$profile/settings.ini"
refuses_with 'must be "on" or "off"'
