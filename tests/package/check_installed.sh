#!/usr/bin/env bash
# Checks a built Debian package the way a player meets it: lintian finds no error, dpkg installs it,
# the program answers from /usr/games, the menu entry and the store data validate, and the
# installed game starts on a display and shows its intro with the installed pictures. The package
# is purged at the end, whatever happened.
# Usage: check_installed.sh <package.deb>
set -euo pipefail
deb="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
id=de.sumpfquell.Sumpfquell
passed=0
failed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }

purge() {
    dpkg --purge sumpfquell >/dev/null 2>&1 || true
}
trap purge EXIT

echo "== lintian"
if lintian --fail-on error --tag-display-limit 0 "$deb" > /tmp/sumpfquell-lintian.txt 2>&1; then
    ok "lintian reports no error"
else
    fail "lintian"
fi
cat /tmp/sumpfquell-lintian.txt

echo "== install"
purge
if dpkg -i "$deb"; then ok "dpkg -i"; else fail "dpkg -i"; exit 1; fi

version="$(/usr/games/sumpfquell --version 2>&1)" || true
if [ "$version" = "Sumpfquell 1.0" ]; then ok "/usr/games/sumpfquell --version"; else fail "--version said: $version"; fi
# Whole outputs are caught before they are searched: an early grep -q would break the pipe.
help="$(/usr/games/sumpfquell --help 2>&1)" || true
if [[ "$help" == *--version* ]]; then ok "--help"; else fail "--help said: $help"; fi
help="$(/usr/games/sumpfquell --sprache en --help 2>&1)" || true
if [[ "$help" == Usage:* ]]; then ok "--help in English"; else fail "--sprache en --help said: $help"; fi
if ! /usr/games/sumpfquell --bogus >/dev/null 2>&1; then ok "an unknown option fails"; else fail "--bogus"; fi

for f in /usr/share/games/sumpfquell/pic/intro.bmp /usr/share/games/sumpfquell/pic/intro2_en.bmp \
         /usr/share/games/sumpfquell/pic/intro2_en@2x.png /usr/share/games/sumpfquell/wav/musik.wav \
         /usr/share/games/sumpfquell/translations/sumpfquell_en.qm /usr/share/games/sumpfquell/translations/sumpfquell_help_en.qm \
         /usr/share/man/man6/sumpfquell.6.gz /usr/share/man/de/man6/sumpfquell.6.gz \
         /usr/share/mime/packages/$id.xml; do
    if [ -f "$f" ]; then ok "installed $f"; else fail "missing $f"; fi
done
for size in 16 22 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ]; then
        ok "icon ${size}x${size}"
    else
        fail "icon $icon"
    fi
done

# The modules the game loads when it needs them: the sound system after the first paint, the
# chronicle chart when the observer page is first shown. The program itself links neither, and the
# package still depends on what the modules link.
for module in sound chart; do
    if [ -f /usr/lib/games/sumpfquell/sumpfquell-$module.so ]; then ok "installed the $module module"; else fail "missing the $module module"; fi
done
if ldd /usr/games/sumpfquell | grep -Eq 'libQt6Charts|libpulse'; then
    fail "the program links Qt Charts or the sound server's client itself"
else
    ok "the program starts without Qt Charts and the sound server's client"
fi
depends="$(dpkg-query -W -f='${Depends}' sumpfquell)"
if [[ "$depends" == *libqt6charts6* && "$depends" == *libpulse0* ]]; then
    ok "the package depends on the modules' libraries"
else
    fail "the package's dependencies miss a module's library: $depends"
fi

# A Wayland session gets the game native, an X11 one keeps it: both platform plugins come along.
if [[ "$depends" == *qt6-wayland* && "$depends" == *qt6-qpa-plugins* ]] &&
   dpkg -L qt6-wayland | grep -q "platforms/libqwayland-generic.so"; then
    ok "the package brings Qt's Wayland and X11 platform plugins"
else
    fail "the package's dependencies miss a platform plugin: $depends"
fi

# The story's lines are set in a narrow face; without it they would shrink below a readable size.
if [[ "$depends" == *fonts-liberation* ]] && [ -f /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf ]; then
    ok "the package brings the narrow face of the story's lines"
else
    fail "the package's dependencies miss the narrow face: $depends"
fi

if desktop-file-validate /usr/share/applications/$id.desktop; then ok "desktop-file-validate"; else fail "desktop-file-validate"; fi

# A saved game is known by its type, and the desktop opens it with the game; another program's
# .sav, binary or text, keeps its own type. Players have /usr/games on their PATH, so the entry's
# TryExec holds.
saves="$(mktemp -d)"
printf '12-7+5000_0#1\r\n30-40+90000_1#3\r\n' > "$saves/Teich.sav"
printf '$FL2@(#) SPSS DATA FILE\001\002' > "$saves/Umfrage.sav"
printf 'Level=3\r\nName=Held\r\n' > "$saves/Abenteuer.sav"
type_of() { gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
if [ "$(type_of "$saves/Teich.sav")" = application/x-sumpfquell-savegame ] &&
   [ "$(type_of "$saves/Umfrage.sav")" != application/x-sumpfquell-savegame ] &&
   [ "$(type_of "$saves/Abenteuer.sav")" != application/x-sumpfquell-savegame ]; then
    ok "a saved game has its own file type"
else
    fail "file type of saved games"
fi
handlers="$(PATH="$PATH:/usr/games" gio mime application/x-sumpfquell-savegame 2>&1)" || true
if grep -q "^Default application.*$id.desktop" <<<"$handlers"; then
    ok "saved games open with the game"
else
    fail "the game is not the default for its saved games: $handlers"
fi
rm -rf "$saves"
if appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml; then ok "appstreamcli validate"; else fail "appstreamcli validate"; fi

# Each run gets a runtime folder of its own, so that no sound server of the machine is found.
on_display() {
    XDG_RUNTIME_DIR="$1" xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/intro_on_display.sh" \
        /usr/games/sumpfquell /usr/share/games/sumpfquell/pic "$2"
}
runtime="$(mktemp -d)"
chmod 700 "$runtime"
printf 'autospawn = no\n' > "$runtime/client.conf"

echo "== the installed game on a display without a sound server"
if PULSE_CLIENTCONFIG="$runtime/client.conf" on_display "$runtime" quiet; then
    ok "the installed game shows its intro with the installed pictures, silently and quietly"
else
    fail "the installed game's intro without sound"
fi

echo "== the installed game opens a saved game named on the command line"
if XDG_RUNTIME_DIR="$runtime" PULSE_CLIENTCONFIG="$runtime/client.conf" \
       xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/save_on_display.sh" /usr/games/sumpfquell; then
    ok "a saved game on the command line opens the fishing day"
else
    fail "opening a saved game from the command line"
fi

echo "== the installed game on a display with a sound server"
if XDG_RUNTIME_DIR="$runtime" pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=stumm" \
       --load=module-native-protocol-unix --log-target=file:"$runtime/pulse.log" \
       && XDG_RUNTIME_DIR="$runtime" pactl info >/dev/null 2>&1; then
    if on_display "$runtime" sound; then
        ok "the intro's music plays through the sound server"
    else
        fail "sound through the sound server"
    fi
    XDG_RUNTIME_DIR="$runtime" pactl exit || true
else
    fail "no sound server could be started for the test"
fi
rm -rf "$runtime"

purge
trap - EXIT
if [ -e /usr/games/sumpfquell ] || [ -e /usr/share/games/sumpfquell ]; then fail "purge left files"; else ok "purged"; fi

echo "Package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
