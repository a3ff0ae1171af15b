#!/usr/bin/env bash
# Every scenario file of tests/scenarios through corvela-sim.exe under Wine, flying the Windows
# Corvela.dll: each must pass as it does on Linux, and print the very screens the Linux
# corvela-sim prints for it. Files that use a command the Windows build leaves out (see
# simulator/windows/left_out.cpp) are named and passed over.
#   scenarios_test.sh WINDOWS_BUILD_DIR LINUX_CORVELA_SIM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
windows_build="$1"
linux_sim="$2"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"

simulator="$(find "$windows_build" -name corvela-sim.exe -not -path '*/CMakeFiles/*' | head -n 1)"
[[ -n "$simulator" ]] || wine_fail "no corvela-sim.exe in $windows_build: run scripts/build-windows"
left_out='^[[:space:]]*(plan|screenshot)([[:space:]]|$)'

wine_start
passed=0
failed=0
for scenario in "$here"/../scenarios/*.txt; do
  name="$(basename "$scenario" .txt)"
  [[ "$name" == CMakeLists ]] && continue
  if grep -Eq "$left_out" "$scenario"; then
    echo "passed over: $name (uses a command the Windows build leaves out)"
    continue
  fi
  status=0
  timeout 300 "$WINE64" "$simulator" --script "$(wine_path "$scenario")" >"$wine_work/$name.windows" \
    2>"$wine_work/$name.errors" || status=$?
  if [[ $status -ne 0 ]]; then
    echo "FAIL: $name: corvela-sim.exe exited $status" >&2
    cat "$wine_work/$name.errors" >&2
    failed=$((failed + 1))
    continue
  fi
  "$linux_sim" --script "$scenario" >"$wine_work/$name.linux" 2>/dev/null || true
  # The console writes line ends as Windows does.
  if ! diff -u "$wine_work/$name.linux" <(tr -d '\r' <"$wine_work/$name.windows") \
    >"$wine_work/$name.diff"; then
    echo "FAIL: $name: Windows shows other screens than Linux" >&2
    cat "$wine_work/$name.diff" >&2
    failed=$((failed + 1))
    continue
  fi
  echo "ok: $name"
  passed=$((passed + 1))
done
[[ $((passed + failed)) -gt 0 ]] || wine_fail "no scenario ran"

# The left-out commands refuse with their message and exit 2, naming the line.
for row in "plan load route.pln:plan files are not supported in this build" \
  "screenshot gauge.png:screenshots are not supported in this build"; do
  command="${row%%:*}"
  message="${row#*:}"
  status=0
  printf 'frames 1\n%s\n' "$command" | timeout 300 "$WINE64" "$simulator" --script - \
    >/dev/null 2>"$wine_work/left-out.errors" || status=$?
  if [[ $status -ne 2 ]] || ! grep -qF "<stdin>:2: $message" "$wine_work/left-out.errors"; then
    echo "FAIL: \"$command\" exited $status: $(cat "$wine_work/left-out.errors")" >&2
    failed=$((failed + 1))
  else
    echo "ok: \"$command\" refused"
    passed=$((passed + 1))
  fi
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
