#!/usr/bin/env bash
# drive_launcher.sh ROOT RUN SCREENS  (on a display, under xvfb-run)
# Starts ROOT/build/win/Kelvaron/kelvaron.exe under Wine with the driver
# plugin (tests/wine/launcher_drive.cpp), which reports into RUN; takes a
# screenshot into SCREENS at each stage the driver announces. kelvaron.exe's
# exit code goes into RUN/exit-code; the Wine processes of the prefix are
# ended before the display goes. A window manager runs on the display, as on
# a desktop, so the launcher opens maximised as it does there; the driver
# reports the screen and the windows' geometry into RUN/drive.txt.
set -u
root=$1 run=$2 screens=$3
# The prefix's Wine server starts anew on this display: one kept running from
# an earlier display goes on telling programs that display's screen size.
wineserver -k 2> /dev/null
wineserver -w 2> /dev/null
openbox > /dev/null 2>&1 &
wm=$!
trap 'kill $wm 2> /dev/null' EXIT
sleep 1
winpath() { printf 'Z:%s' "${1//\//\\}"; }
# Wine passes these on as QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS.
export WINEQT_PLUGIN_PATH="$(winpath "$root/build/win/build/tests/wine-plugins")"
export WINEQT_QPA_GENERIC_PLUGINS="kelvaron-drive:$(winpath "$run")"
wine "$root/build/win/Kelvaron/kelvaron.exe" > "$run/kelvaron.log" 2>&1 &
pid=$!
for stage in launcher calculator; do
  waited=0
  until [ -f "$run/$stage.ready" ]; do
    if ! kill -0 $pid 2> /dev/null; then
      echo "kelvaron.exe ended before the $stage" >&2
      cat "$run"/*.txt "$run/kelvaron.log" >&2 2> /dev/null
      exit 1
    fi
    if [ $waited -ge 1800 ]; then echo "no $stage after 180 s" >&2; kill $pid; exit 1; fi
    sleep 0.1; waited=$((waited + 1))
  done
  sleep 1  # the paint that follows
  xwd -root -silent | xwdtopnm 2> /dev/null | pnmtopng > "$screens/$stage.png"
  touch "$run/$stage.done"
done
wait $pid
echo $? > "$run/exit-code"
wineserver -k 2> /dev/null || true
