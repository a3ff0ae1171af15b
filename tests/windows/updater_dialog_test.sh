#!/usr/bin/env bash
# Corvela_PanelUpdater.exe x64 under Wine in Xvfb, driven with xdotool as a user would, on a
# fixture FSX installation: the registry value in the 32-bit view (wine64 reg add /reg:32), an
# aircraft whose panel.cfg is an alias= of another's, and a gap in the fltsim numbering that ends
# an aircraft's variations. Three cases: the window added (Window04 after four windows), the same
# aircraft again ("already updated"), and a read-only panel file (refused, left as it was).
#   updater_dialog_test.sh WINDOWS_BUILD_DIR [SCREENSHOT.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
windows_build="$1"
screenshot="${2:-}"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"

updater="$(find "$windows_build" -name Corvela_PanelUpdater.exe -not -path '*/CMakeFiles/*' | head -n 1)"
[[ -n "$updater" ]] || wine_fail "no Corvela_PanelUpdater.exe in $windows_build: run scripts/build-windows"
command -v xdotool >/dev/null || wine_fail "no xdotool (scripts/setup installs it)"
command -v Xvfb >/dev/null || wine_fail "no Xvfb (scripts/setup installs it)"

wine_start
wine_start_display
export WINEDEBUG=-all

# The fixture installation, inside the prefix as an installer would put it.
fsx="$WINEPREFIX/drive_c/FSX"
airplanes="$fsx/SimObjects/Airplanes"
mkdir -p "$airplanes"
: >"$fsx/fsx.exe"
"$WINE64" reg add 'HKLM\Software\Microsoft\Microsoft Games\Flight Simulator\10.0' /v SetupPath \
  /t REG_SZ /d 'C:\FSX' /reg:32 /f >/dev/null 2>&1 || wine_fail "reg add failed"

crlf() { sed 's/$/\r/'; }

# Cirrus: variations Blue and Red, then a gap: fltsim.3 (Zulu, with a panel of its own) is never
# listed. Blue and Red use panel.cfg, an alias= of another aircraft's panel folder, where the
# window goes: that panel already has four windows.
mkdir -p "$airplanes/Cirrus/panel" "$airplanes/Cirrus/panel.zulu" "$airplanes/Shared Panels/panel"
crlf >"$airplanes/Cirrus/aircraft.cfg" <<'CFG'
[fltsim.0]
title=Corvela Cirrus Blue
ui_manufacturer=Corvela Aero
ui_type=Cirrus
ui_variation=Blue

[fltsim.1]
title=Corvela Cirrus Red
ui_manufacturer=Corvela Aero
ui_type=Cirrus
ui_variation=Red

[fltsim.3]
title=Corvela Cirrus Zulu
panel=zulu
ui_manufacturer=Corvela Aero
ui_type=Cirrus
ui_variation=Zulu
CFG
crlf >"$airplanes/Cirrus/panel/panel.cfg" <<'CFG'
[fltsim]
alias=Shared Panels\panel
CFG
crlf >"$airplanes/Cirrus/panel.zulu/panel.cfg" <<'CFG'
[Window Titles]
Window00=Zulu Panel
CFG
crlf >"$airplanes/Shared Panels/panel/panel.cfg" <<'CFG'
[Window Titles]
Window00=Main Panel
Window01=Radios
Window02=GPS
Window03=Throttle

[Window00]
file=main.bmp
size_mm=1024,768
CFG
# Tupolev: one variation with a panel of its own, read-only.
mkdir -p "$airplanes/Tupolev/panel"
crlf >"$airplanes/Tupolev/aircraft.cfg" <<'CFG'
[fltsim.0]
title=Tupolev Grey
ui_manufacturer=Tupolev
ui_type=Tu-154
ui_variation=Grey
CFG
crlf >"$airplanes/Tupolev/panel/panel.cfg" <<'CFG'
[Window Titles]
Window00=Main Panel
CFG
chmod a-w "$airplanes/Tupolev/panel/panel.cfg"

shared="$airplanes/Shared Panels/panel"
tupolev="$airplanes/Tupolev/panel"
zulu="$airplanes/Cirrus/panel.zulu"
for panel in "$shared" "$tupolev" "$zulu"; do cp "$panel/panel.cfg" "$panel/panel.cfg.before"; done

"$WINE64" "$updater" >"$wine_work/updater.log" 2>&1 &
updater_pid=$!

# The id of the shown window of that title; fails after 60 s or when the updater has ended.
window_named() {
  local id tries
  for tries in $(seq 600); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    kill -0 "$updater_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
keys() { xdotool key --delay 100 "$@"; }
typed() { xdotool type --delay 100 "$1"; }
picture() { xwd -id "$1" -silent | xwdtopnm 2>/dev/null | pnmdepth 255 | pnmtopng >"$2" 2>/dev/null; }

dialog="$(window_named "Corvela Panel Updater")" ||
  wine_fail "the updater's dialog did not show: $(tail -n 5 "$wine_work/updater.log")"
xdotool windowfocus --sync "$dialog"
# The scan of three folders is quick; the lists stay disabled until it has filled them.
sleep 3

# Fills the dialog as a user does with the keyboard, from the focused control that is `tabs`
# Tab presses before the manufacturer list (the Close button at start, the add button after a
# message box): each list takes the first item starting with the typed letters, each field is
# retyped, the look list takes "A"irbus or "B"oeing 737, Space ticks "Visible at Startup".
fill_dialog() {
  local tabs="$1" manufacturer="$2" model="$3" variation="$4" width="$5" height="$6" look="$7"
  xdotool windowfocus --sync "$dialog"
  local i
  for ((i = 0; i < tabs; ++i)); do keys Tab; done
  typed "$manufacturer"
  keys Tab && typed "$model"
  keys Tab && typed "$variation"
  keys Tab Tab && typed "$width"
  keys Tab && typed "$height"
  keys Tab && typed "$look"
  keys Tab space Tab
}

# Presses the focused add button; prints the caption of the message box that answers.
add_and_read_report() {
  keys Return
  local tries caption
  for tries in $(seq 100); do
    for caption in Report Error; do
      if xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; then
        echo "$caption"
        return
      fi
    done
    sleep 0.1
  done
  echo "no message box"
}
close_message_box() {
  keys Return
  sleep 1
}

failures=0
check() {
  if ! eval "$1"; then
    echo "FAIL: $2" >&2
    failures=$((failures + 1))
  fi
}
crlf_text() { printf '%s\r\n' "$@"; }

# 1. Cirrus Red, Airbus, 40 % x 60 %, visible: Window04 in the aliased panel, after a backup.
fill_dialog 3 C C R 40 60 A
[[ -n "$screenshot" ]] && picture "$dialog" "$screenshot"
outcome="$(add_and_read_report)"
close_message_box
check '[[ "$outcome" == Report ]]' "adding to Cirrus Red showed \"$outcome\", not the report"
check 'cmp -s "$shared/panel.bak" "$shared/panel.cfg.before"' "panel.bak is not the panel as it was"
expected_window="$(crlf_text '[Window04]' 'size_mm=544,836' 'window_size_ratio=1.000' 'position=8' \
  'visible=1' 'ident=19782' 'window_size=0.400,0.600' 'Gauge00=Corvela!Airbus MCDU, 0, 0, 544, 836')"
actual_window="$(sed -n '/^\[Window04\]/,/^\[/p' "$shared/panel.cfg" | sed '/^\r\?$/d')"
check '[[ "$actual_window" == "$expected_window" ]]' "the Window04 section reads:
$actual_window"
check 'grep -q "^Window04=Corvela"$'"'\r'"' "$shared/panel.cfg"' "no Window04=Corvela in [Window Titles]"
check 'grep -q "^Window03=Throttle" "$shared/panel.cfg"' "the panel lost its windows"
check '[[ ! -e "$airplanes/Cirrus/panel/panel.bak" ]]' "the alias panel.cfg itself was backed up"

# 2. Typing Z in the variation list finds nothing (the gap hides Zulu), so the variation is Blue,
#    whose panel is the same aliased one: already updated, nothing written.
cp "$shared/panel.cfg" "$wine_work/shared-after-add"
fill_dialog 4 C C Z 40 60 B
outcome="$(add_and_read_report)"
close_message_box
check '[[ "$outcome" == Error ]]' "adding again showed \"$outcome\", not the error"
check 'cmp -s "$shared/panel.cfg" "$wine_work/shared-after-add"' "the second add changed the panel"
check 'cmp -s "$zulu/panel.cfg" "$zulu/panel.cfg.before" && [[ ! -e "$zulu/panel.bak" ]]' \
  "the variation after the gap in the fltsim numbering was used"

# 3. Tupolev's read-only panel file: refused, and left as it was.
fill_dialog 4 T T G 30 50 B
outcome="$(add_and_read_report)"
close_message_box
check '[[ "$outcome" == Error ]]' "the read-only panel showed \"$outcome\", not the error"
check 'cmp -s "$tupolev/panel.cfg" "$tupolev/panel.cfg.before"' "the read-only panel file changed"

# The Close button ends the program.
xdotool windowfocus --sync "$dialog"
keys Tab
keys Return
for tries in $(seq 100); do
  kill -0 "$updater_pid" 2>/dev/null || break
  sleep 0.1
done
check '! kill -0 "$updater_pid" 2>/dev/null' "the Close button did not end the program"
wait "$updater_pid" 2>/dev/null || true

if [[ $failures -ne 0 ]]; then
  echo "$failures dialog check(s) failed" >&2
  exit 1
fi
echo "the dialog added Window04 through alias=, refused a second add and a read-only panel file"
