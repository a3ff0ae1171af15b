# Sourced by the tests that run the Windows programs under Wine. wine_start makes a temporary
# home and Wine prefix (nothing of the user's is read or written), with Wine's own messages off;
# on exit every Wine process of that prefix, and the Xvfb display if one was started, is ended
# and waited for, and the temporary folder removed. A Wine that cannot start fails the test with
# the reason: these tests never skip.

wine_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Debian puts the 64-bit loader beside its libraries; a wine64 on the PATH comes first.
wine_find_loader() {
  if command -v wine64 >/dev/null 2>&1; then
    command -v wine64
  elif [[ -x /usr/lib/wine/wine64 ]]; then
    echo /usr/lib/wine/wine64
  fi
}

wine_stop() {
  local status=$?
  if [[ -n "${WINEPREFIX:-}" ]] && command -v wineserver >/dev/null 2>&1; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  if [[ -n "${xvfb_pid:-}" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [[ -n "${wine_work:-}" ]] && rm -rf "$wine_work"
  exit "$status"
}

# Starts Wine in a fresh prefix; $wine_work is the temporary folder, $WINE64 the loader.
wine_start() {
  WINE64="$(wine_find_loader)"
  [[ -n "$WINE64" ]] || wine_fail "Wine cannot start: no wine64 loader (scripts/setup installs wine64)"
  command -v wineserver >/dev/null 2>&1 || wine_fail "Wine cannot start: no wineserver"
  wine_work="$(mktemp -d "${TMPDIR:-/tmp}/corvela-wine.XXXXXX")"
  trap wine_stop EXIT
  trap 'exit 130' INT TERM
  mkdir -p "$wine_work/home"
  # Never the user's display: a test that shows windows starts its own Xvfb.
  unset DISPLAY WAYLAND_DISPLAY
  export HOME="$wine_work/home" WINEPREFIX="$wine_work/prefix" WINEDEBUG=-all
  export WINELOADER="$WINE64" WINEARCH=win64
  # No desktop menus, no .NET or Gecko installers: a bare prefix starts in seconds.
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  if ! timeout 300 "$WINE64" wineboot --init >"$wine_work/wineboot.log" 2>&1; then
    wine_fail "Wine cannot start: wineboot failed: $(tail -n 5 "$wine_work/wineboot.log")"
  fi
  wineserver -w
  wine_documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
  # Wine links the documents folder to the home folder; the tests keep it inside the prefix.
  [[ -L "$wine_documents" ]] && rm "$wine_documents"
  mkdir -p "$wine_documents"
}

# Starts Xvfb on a display it chooses itself, for programs that show windows.
wine_start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$wine_work/display" \
    >"$wine_work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local tries
  for tries in $(seq 100); do
    [[ -s "$wine_work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s "$wine_work/display" ]] ||
    wine_fail "no display: Xvfb did not start ($(tail -n 3 "$wine_work/xvfb.log"))"
  export DISPLAY=":$(tr -d '[:space:]' <"$wine_work/display")"
}

# A Linux path as the Windows programs see it: Wine maps the root folder to drive Z:.
wine_path() {
  local path
  path="$(realpath -m "$1")"
  echo "Z:${path//\//\\}"
}
